/*
 * Keeps a monthly sign-in sheet for the player and pays for signing, be it today or a missed day.
 * Handlers build a Sheet over the player's "sign" note, and building it can already write: a new
 * month clears the note, and with start-up pop-ups off today is marked as signed without pay. They
 * then ask the sheet whether signing is allowed and call sign(), which pays the daily beans and
 * the milestones reached and returns the updated sheet.
 */
#include <algorithm>

#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kResignsPerMonth = 5;

// The player's sign-in sheet of the current month.
class Sheet {
public:
    explicit Sheet(Call& call)
        : m_player(call.me()), m_date(dateOf(call.world.now())), m_notes(m_player.notes["sign"]) {
        const int month = monthOf(m_date);
        // Starting over also drops "resigns", so the count of made-up days begins again with the
        // month.
        if (m_notes["month"].integer() != month) m_notes = {{"month", month}, {"days", Json::array()}};
        const Date created = dateOf(m_player.createdAt);
        m_firstDay = monthOf(created) == month ? created.day : 1;
        // The sign-in opens by itself until today is signed.
        if (!call.world.startUpPopUps && !isSigned(today())) m_notes["days"].push(today());
    }

    int today() const { return m_date.day; }
    bool isSigned(int day) const { return m_notes["days"].contains(day); }
    // No more than the days that can still be made up.
    int resignsLeft() const {
        int missed = 0;
        for (int day = m_firstDay; day < today(); ++day) missed += isSigned(day) ? 0 : 1;
        // With 2 made up and 1 day still missed this is min(3, 1) = 1.
        return std::min(kResignsPerMonth - m_notes["resigns"].integer(), missed);
    }
    void countResign() { m_notes["resigns"] += 1; }

    // The latest day before today that the account missed, or 0. The days before it was made are not missed.
    int missedDay() const {
        int day = today() - 1;
        while (day >= m_firstDay && isSigned(day)) --day;
        return day >= m_firstDay ? day : 0;
    }

    Json describe() const {
        const int run = runningDays();
        // "tmoney" is tomorrow's pay, provided today gets signed. After 3 days in a row with today
        // open it reads entry 4, as today will add one; once today is signed the run is already 4
        // and gives the same entry.
        const Json info{{"money", dailyBeans(run)},       {"tmoney", dailyBeans(isSigned(today()) ? run : run + 1)},
                        {"signdays", signedDays()},       {"runningdays", run},
                        {"resignleftday", resignsLeft()}, {"maxreward", milestonesReached()},
                        {"signdetail", m_notes["days"]},  {"date", m_date.text}};
        return {{"signinfo", info}, {"moneylist", m_config["moneylist"]}};
    }

    Json sign(int day) {
        // Worked out before the day is pushed, so the run holds just the days before today: after
        // 3 in a row today pays entry 3, counting from 0. A made-up day pays entry 0.
        const int64_t beans = dailyBeans(day == today() ? runningDays() : 0);
        const int reachedBefore = milestonesReached();
        m_notes["days"].push(day);
        m_player.money += beans;

        Json steps = Json::array();
        // Pays only the milestones this day has crossed: going from 4 signed days to 5 raises the
        // count from 0 to 1 and pays step 1.
        for (int step = reachedBefore + 1; step <= milestonesReached(); ++step) {
            const Json& gift = *m_config["moneylist"].find("step", step);
            m_player.money += gift["money"].number();
            grant(m_player, gift["propinfo"], "num");
            steps.push(step);
        }
        return describe().with({{"signday", day}, {"money", beans}, {"rewardlist", steps}});
    }

private:
    int signedDays() const { return static_cast<int>(m_notes["days"].items().size()); }
    int runningDays() const {
        // Counts back to the last gap. On day 10 with day 6 missed, the run is 9 - 6 = 3 while
        // today is open and 4 once it is signed. Without a gap it starts at m_firstDay: from day
        // 5, on an open day 8, it is 7 - 4 = 3.
        return (isSigned(today()) ? today() : today() - 1) - std::max(missedDay(), m_firstDay - 1);
    }

    int milestonesReached() const {
        const int targets[] = {5, 10, 15, m_date.daysInMonth};
        return static_cast<int>(std::ranges::count_if(targets, [&](int days) { return signedDays() >= days; }));
    }

    int64_t dailyBeans(size_t run) const {
        // A run beyond the end of the list keeps earning the last amount.
        const auto& ladder = m_config["daily"].items();
        return ladder[std::min(run, ladder.size() - 1)].number();
    }

    static int monthOf(const Date& date) { return date.year * 12 + date.month; }

    Player& m_player;
    const Date m_date;
    // Refers into the player's own notes, so what the sheet changes stays with the player.
    Json& m_notes;
    int m_firstDay = 1;
    const Json m_config = replyFile("sign");
};

Json signToday(Call& call) {
    Sheet sheet(call);
    return sheet.isSigned(sheet.today()) ? refusal("今天已经签过到啦") : sheet.sign(sheet.today());
}

Json signMissedDay(Call& call) {
    Sheet sheet(call);
    if (sheet.missedDay() == 0) return refusal("您本月没有漏签");
    if (sheet.resignsLeft() < 1) return refusal("本月的补签次数已用完");
    // Taken after the other checks, so that a refusal does not cost a card.
    if (!call.me().take(prop::kResignCard, 1)) return refusal("您没有补签卡");
    sheet.countResign();
    return sheet.sign(sheet.missedDay());
}

}  // namespace

bool hasSignedToday(Call& call) {
    // Building the sheet may itself sign today, so this question can change the player's notes.
    const Sheet sheet(call);
    return sheet.isSigned(sheet.today());
}

void addSignRoutes(Routes& routes) {
    routes.post("/sign/signinfo", [](Call& call) { return Sheet(call).describe(); });
    routes.post("/sign/sign", signToday);
    routes.post("/sign/retroactive", signMissedDay);
}

}  // namespace sandbox
