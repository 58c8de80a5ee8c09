/*
 * Forwards to QVNControl here, so that ILog.h need not include its header.
 */
#include "game/sdk/channels/statistics/ILog.h"

#include "game/sdk/channels/QVNControl.h"

void QVNSDKLOG::ILog::printNotImpl(std::string_view method) {
    QVNSDKControl::QVNControl::printNotImpl(method);
}
