#include "settlement/settlement.h"

#include "platform/logging.h"

void Settlement::ShowSettlement()
{
    standIn("settlement", QStringLiteral("ShowSettlement"));
}
