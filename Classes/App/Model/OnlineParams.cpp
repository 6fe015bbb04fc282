/*
 * Turns the operator's variables, a map of names to texts, into the decisions that other code asks
 * for. initialize() comes first, since it wipes every field before restoring the stored review
 * flag; onCheckVarsFinish() then fills the fields after a check, and the getters answer from them.
 * Two settings outlive a run: the review flag and the notice last displayed.
 */
#include "App/Model/OnlineParams.h"

#include <netdb.h>

#include "Account/Model/RemoteModel.h"
#include "App/Config/Constants.h"
#include "App/Config/Deployment.h"
#include "App/Model/UserModel.h"
#include "App/Util/Json.h"
#include "App/Util/Text.h"
#include "App/Util/TimeUtil.h"
#include "App/Util/Url.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/HttpClient.h"
#include "LocalStorage/Setting.h"

namespace {

constexpr int kReviewerAuthLevel = 2;

// Each is the name of a variable and of a setting.
constexpr auto kInReview = "in_review_channel";
constexpr auto kLobbyNotice = "lobby_global_notice";

const Setting<bool> storedReview{kInReview, true};
// Holds the whole text last marked as displayed rather than a flag, so that a changed notice can
// be told from a seen one.
const Setting<std::string> shownNotice{kLobbyNotice};

// The notice page shows the lines of {"content": [...]}, and of any other text nothing.
bool hasLinesToRead(const std::string& notice) {
    return !util::Json::parse(notice).value_or(util::Json())["content"].elements().empty();
}

}  // namespace

void OnlineParams::initialize() {
    *this = {};
    m_isInReview = storedReview.get();
}

void OnlineParams::onCheckVarsFinish(bool, const Variables& variables) {
    m_variables = variables;
    if (const auto host = readParamString("server_host_resolve"); !host.empty() && !isIPv6Enabled()) {
        engine::HttpClient::getInstance()->setCustomHosts({host});
    }
    // With channel "x" and version "1.2" the variable is searched for "x_1.2". No match, or no
    // such variable, ends review, and later checks then skip this line.
    if (m_isInReview) setReview(readParamBool(kInReview, engine::format("%s_%s", CHANNEL_TYPE, CLIENT_VERSION)));
    m_realNameLevel = RealNameLevel{readParamInt32("force_realname_level")};
    m_displaysBet = readParamBool("display_bet");
    // The notice, the problem text and the link templates then keep what they held, which is
    // nothing after initialize(). The real-name level and the bet switch are set even in review.
    if (inReview()) return;
    m_lobbyNotice = readParamString(kLobbyNotice);
    m_problemDetails = readParamString("lobby_problem_notice");
    m_linkTemplates = readParamListString("template_redirect_link");
}

bool OnlineParams::inReview() const {
    return m_isInReview || model<UserModel>().getAuthLevel() == kReviewerAuthLevel;
}

void OnlineParams::setReview(bool inReview) {
    m_isInReview = inReview;
    // Only the end of review is stored; setReview(true) lasts until the next initialize() reads
    // the setting again.
    if (!inReview) storedReview.set(false);
}

bool OnlineParams::needRealNameOnLogin() const {
    // Levels 1 to 4 all ask at login. A number outside the enum, which the cast from the variable
    // lets through, fails this range.
    return m_realNameLevel >= RealNameLevel::AtLogin && m_realNameLevel <= RealNameLevel::Suggested;
}

bool OnlineParams::needRealNameOnPay(bool optional) const {
    switch (m_realNameLevel) {
        case RealNameLevel::BeforePaying: return !optional;
        // A guest gets only the suggestion, a registered player only the demand.
        case RealNameLevel::BeforePayingIfRegistered: return optional == model<RemoteModel>().getIsGuest();
        case RealNameLevel::Suggested: return optional;
        default: return false;
    }
}

std::string OnlineParams::getLobbyGlobalNotice() const {
    return m_lobbyNotice.empty() ? shownNotice.get() : m_lobbyNotice;
}

bool OnlineParams::hasNewLobbyGlobalNotice() const {
    // Whole texts are compared, so a notice marked as displayed stops being new until the operator
    // edits it.
    return hasLinesToRead(m_lobbyNotice) && m_lobbyNotice != shownNotice.get();
}

void OnlineParams::markLobbyGlobalNoticeDisplayed() {
    if (!m_lobbyNotice.empty()) shownNotice.set(m_lobbyNotice);
}

std::string OnlineParams::getDynamicRedirectLink(const std::string& action) const {
    const int count = static_cast<int>(m_linkTemplates.size());
    const std::string picked = count > 0 ? m_linkTemplates[engine::Random::between(0, count - 1)] : "";
    const auto query =
        util::url::encodeQuery({{"channel", CHANNEL_TYPE},
                                {"action", action},
                                {"userid", std::to_string(model<UserModel>().getMyUserId())},
                                {"timestamp", std::to_string(util::TimeUtil::GetBeiJingTimeFromLocal())}});
    // No templates and an empty template both lead to the deployment's own one.
    return util::url::fillTemplate(picked.empty() ? config::deployment().redirectLinkTemplate : picked, query);
}

std::string OnlineParams::readParamString(const std::string& name) const {
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? "" : found->second;
}

int OnlineParams::readParamInt32(const std::string& name) const {
    return util::toInt(readParamString(name));
}

bool OnlineParams::readParamBool(const std::string& name, const std::string& text) const {
    return readParamString(name).find(text) != std::string::npos;
}

std::vector<std::string> OnlineParams::readParamListString(const std::string& name) const {
    return util::Json::parse(readParamString(name)).value_or(util::Json()).asStrings();
}

bool OnlineParams::isIPv6Enabled() {
    // The family stays 0, AF_UNSPEC, so that IPv6 answers are admitted too.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* answers = nullptr;
    if (getaddrinfo("127.0.0.1", nullptr, &hints, &answers) != 0) return false;
    // Keeps the head of the list, because the loop moves `answers` on and freeaddrinfo needs the
    // head.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(answers, freeaddrinfo);
    while (answers && answers->ai_family != AF_INET6) answers = answers->ai_next;
    return answers != nullptr;
}
