#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kMostMails = 30;
constexpr int64_t kKeptFor = 15 * kDay;

// The player's mails, oldest first; a new mailbox is filled from the reply file.
Json& mailsOf(Call& call) {
    Json& mails = call.me().notes["mails"];
    if (!mails.isNull()) return mails;
    mails = replyFile("mail");
    int64_t sent = call.world.now() - kDay;
    for (Json& mail : mails.items()) {
        sent += kHour;
        mail = mail.with({{"status", 0},
                          {"hasattach", mail.has("attach") ? 1 : 0},
                          {"gotattach", 0},
                          {"fromid", 0},
                          {"toid", call.me().id},
                          {"senddate", dateOf(sent).text},
                          {"outdate", dateOf(sent + kKeptFor).text}});
    }
    return mails;
}

bool hasUnclaimedProps(const Json& mail) {
    return mail["hasattach"].integer() != 0 && mail["gotattach"].integer() == 0;
}

Json counts(Call& call) {
    int total = 0;
    int unread = 0;
    int unclaimed = 0;
    for (const Json& mail : mailsOf(call).items()) {
        ++total;
        unread += mail["status"].integer() == 0;
        unclaimed += hasUnclaimedProps(mail);
    }
    return {{"total", total}, {"unread", unread}, {"ungotattachnum", unclaimed}};
}

// A client ignores a first list of version 0.
Json stamp(Call& call) {
    return {{"ver", call.me().notes["mailChanges"].number() + 1}, {"curdate", dateOf(call.world.now()).text}};
}

Json list(Call& call) {
    const Json reply = counts(call).with(stamp(call)).with({{"maxnum", kMostMails}});
    return reply["ver"].number() == call.number("ver") ? reply : reply.with({{"list", mailsOf(call)}});
}

Json read(Call&, Json& mail) {
    mail["status"] = 1;
    return mail;
}

Json claim(Call& call, Json& mail) {
    if (!hasUnclaimedProps(mail)) return refusal("附件已经领取过了");
    mail["gotattach"] = 1;
    grant(call.me(), mail["attach"], "num");
    return {{"attach", mail["attach"]}};
}

Json discard(Call& call, Json& mail) {
    const Json id = mail["id"];
    std::erase_if(mailsOf(call).items(), [&](const Json& other) { return other["id"] == id; });
    call.me().notes["mailChanges"] += 1;
    return stamp(call).with({{"mailid", id}, {"list", Json::array()}});
}

Routes::Handler onMail(Json (*act)(Call&, Json&)) {
    return [act](Call& call) {
        Json* mail = mailsOf(call).find("id", call.text("mailid"));
        return mail ? act(call, *mail) : refusal("该邮件已被删除");
    };
}

}  // namespace

void addMailRoutes(Routes& routes) {
    routes.get("/mail/abstract", counts);
    routes.get("/mail/list", list);
    routes.get("/mail/detail", onMail(read));
    routes.post("/mail/attach", onMail(claim));
    routes.post("/mail/delete", onMail(discard));
}

}  // namespace sandbox
