/*
 * Fetches, claims and deletes a player's mail through web commands. The aliases in the unnamed
 * namespace tie a path to a result type and to the reader that fills it from the JSON reply, and
 * the WebManager methods hand such a command to `send` with the callback and the request fields.
 * The readers build on one another: list and deletion replies share the list reader, and a detail
 * reply starts from the same heading as a list entry.
 */
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/MailResults.h"

namespace {

// Members left out here, such as content, attach and gotDetail, keep their defaults. Designated
// initialisers must follow the order in which QYMAIL declares its members, so reordering either
// side breaks the build.
QYMAIL readHeading(const JsonReader& from) {
    return {.id = from("id"),
            .status = from("status"),
            .title = from("title"),
            .hasattach = from.isNonZero("hasattach"),
            .gotattach = from.isNonZero("gotattach"),
            .fromid = from("fromid"),
            .toid = from("toid"),
            .senddate = from("senddate"),
            .outdate = from("outdate")};
}

// readList passes a GetMailListResult to this, so that type has to stay usable as a
// GetMailAbstractResult.
void readCounts(GetMailAbstractResult& result, const JsonReader& from) {
    result.total = from("total");
    result.unread = from("unread");
    result.ungotattachnum = from("ungotattachnum");
}

// The result type is left open because list and deletion replies fill the same three members in
// different result types.
void readHeadings(auto& result, const JsonReader& from) {
    result.ver = from("ver");
    result.curdate = from("curdate");
    result.mails = from.list("list", readHeading);
}

void readList(GetMailListResult& result, const JsonReader& from) {
    readCounts(result, from);
    readHeadings(result, from);
    result.maxnum = from("maxnum");
}

void readDetail(GetMailDetailResult& result, const JsonReader& from) {
    // The heading replaces the whole record, so it must come first; a field set earlier would be
    // lost. `mail` refers to result.mail itself, so the lines below write into the result.
    QYMAIL& mail = result.mail = readHeading(from);
    mail.type = from("type");
    mail.content = from("content");
    // This list calls its count "num", so the default key "propnum" of readProps is overridden.
    mail.attach = readProps<KAWARDPROPINFO>(from, "attach", "propid", "num");
    mail.extra = from("extra");
    // readHeading doesn't set this flag, which lets a fully read mail be told from a mere list
    // entry.
    mail.gotDetail = true;
    mail.btntxt = from("btntxt");
}

// The mail's id isn't read from this reply; doGetMailAttach adds it from the request.
void readAttachment(GetMailAttachResult& result, const JsonReader& from) {
    result.attach = readProps<QYPROPINFO>(from, "attach", "propid", "num");
}

void readDeletion(DeleteMailResult& result, const JsonReader& from) {
    readHeadings(result, from);
    result.mailid = from("mailid");
}

using MailAbstractCommand = Get<"/mail/abstract", GetMailAbstractResult, readCounts>;
using MailListCommand = Get<"/mail/list", GetMailListResult, readList>;
using MailDetailCommand = Get<"/mail/detail", GetMailDetailResult, readDetail>;
using MailAttachCommand = Post<"/mail/attach", GetMailAttachResult, readAttachment>;
using MailDeleteCommand = Post<"/mail/delete", DeleteMailResult, readDeletion>;

}  // namespace

bool WebManager::doGetMailAbsract(WebCallback<GetMailAbstractResult> callback) {
    return send<MailAbstractCommand>(std::move(callback), {});
}

bool WebManager::doGetMailList(int version, WebCallback<GetMailListResult> callback) {
    return send<MailListCommand>(std::move(callback), {{"ver", version}});
}

bool WebManager::doGetMailDetail(const std::string& mailId, WebCallback<GetMailDetailResult> callback) {
    return send<MailDetailCommand>(std::move(callback), {{"mailid", mailId}});
}

bool WebManager::doGetMailAttach(const std::string& mailId, WebCallback<GetMailAttachResult> callback) {
    // The id is captured by value because the reply may arrive after the caller's string is gone.
    // The result is taken by value so that the id can be written into it before it is passed on.
    const auto nameTheMail = [mailId, callback = std::move(callback)](GetMailAttachResult result) {
        result.mailid = mailId;
        // The wrapper itself is never empty, so a missing callback has to be caught here.
        if (callback) callback(result);
    };
    return send<MailAttachCommand>(nameTheMail, {{"mailid", mailId}});
}

bool WebManager::doDeleteMail(const std::string& mailId, WebCallback<DeleteMailResult> callback) {
    return send<MailDeleteCommand>(std::move(callback), {{"mailid", mailId}});
}
