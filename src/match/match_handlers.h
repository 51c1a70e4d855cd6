#pragma once
// Handlers of the server's match, prop, gold and notice messages (commands 72..95 but 76 and 84).
// The dispatcher calls them with the frame just cut in Msg; a malformed field ends in its error
// exit.

struct CommandRecord;
class Protocol;

namespace handlers {

// Sign-up messages (match_signup.cpp).
void OnMatchSignUp(Protocol& p, const CommandRecord& info);
void OnMatchSignUpCancel(Protocol& p, const CommandRecord& info);
void OnMatchSignUpList(Protocol& p, const CommandRecord& info);
void OnMatchSignUpCount(Protocol& p, const CommandRecord& info);
void OnAutoSignUpSetting(Protocol& p, const CommandRecord& info);
// Runs of the live matches (match_runs.cpp).
void OnMatchTable(Protocol& p, const CommandRecord& info);
void OnMatchRunState(Protocol& p, const CommandRecord& info);
void OnMatchNextRun(Protocol& p, const CommandRecord& info);
void OnMatchPrizeValue(Protocol& p, const CommandRecord& info);
// Places, results, rankings and champions (match_standings.cpp).
void OnMatchMyPlace(Protocol& p, const CommandRecord& info);
void OnMatchResult(Protocol& p, const CommandRecord& info);
void OnMatchRanking(Protocol& p, const CommandRecord& info);
void OnMatchChampion(Protocol& p, const CommandRecord& info);
// The catalogue link and the server time (match_link.cpp).
void OnMatchCatalogueLink(Protocol& p, const CommandRecord& info);
void OnServerTime(Protocol& p, const CommandRecord& info);
// Props, gold and notices (match_props.cpp).
void OnPropInventoryList(Protocol& p, const CommandRecord& info);
void OnPropCountChange(Protocol& p, const CommandRecord& info);
void OnGoldChange(Protocol& p, const CommandRecord& info);
void OnPlayerGoldChange(Protocol& p, const CommandRecord& info);
void OnScrollNotice(Protocol& p, const CommandRecord& info);
void OnPrizeList(Protocol& p, const CommandRecord& info);
void OnMatchBroadcast95(Protocol& p, const CommandRecord& info);

} // namespace handlers
