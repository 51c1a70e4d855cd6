#pragma once
// Handlers of the server's match, prop, gold and notice messages (commands 72..95 but 76 and 84).
// The dispatcher calls them with the frame just cut in Msg; a malformed field ends in its error
// exit.

struct CommandRecord;
class Session;

namespace handlers {

// Sign-up messages (match_signup.cpp).
void OnMatchSignUp(Session& p, const CommandRecord& info);
void OnMatchSignUpCancel(Session& p, const CommandRecord& info);
void OnMatchSignUpList(Session& p, const CommandRecord& info);
void OnMatchSignUpCount(Session& p, const CommandRecord& info);
void OnAutoSignUpSetting(Session& p, const CommandRecord& info);
// Runs of the live matches (match_runs.cpp).
void OnMatchTable(Session& p, const CommandRecord& info);
void OnMatchRunState(Session& p, const CommandRecord& info);
void OnMatchNextRun(Session& p, const CommandRecord& info);
void OnMatchPrizeValue(Session& p, const CommandRecord& info);
// Places, results, rankings and champions (match_standings.cpp).
void OnMatchMyPlace(Session& p, const CommandRecord& info);
void OnMatchResult(Session& p, const CommandRecord& info);
void OnMatchRanking(Session& p, const CommandRecord& info);
void OnMatchChampion(Session& p, const CommandRecord& info);
// The catalogue link and the server time (match_link.cpp).
void OnMatchCatalogueLink(Session& p, const CommandRecord& info);
void OnServerTime(Session& p, const CommandRecord& info);
// Props, gold and notices (match_props.cpp).
void OnPropInventoryList(Session& p, const CommandRecord& info);
void OnPropCountChange(Session& p, const CommandRecord& info);
void OnGoldChange(Session& p, const CommandRecord& info);
void OnPlayerGoldChange(Session& p, const CommandRecord& info);
void OnScrollNotice(Session& p, const CommandRecord& info);
void OnPrizeList(Session& p, const CommandRecord& info);
void OnMatchBroadcast95(Session& p, const CommandRecord& info);

} // namespace handlers
