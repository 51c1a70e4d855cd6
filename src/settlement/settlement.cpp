#include "settlement/settlement.h"

void Settlement::ShowSettlement()
{
    stubCalls << QStringLiteral("ShowSettlement");
}
