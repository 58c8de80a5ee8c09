/*
 * Picks one back end per service, the editor's or Android's, and creates it when it is first asked
 * for. The five getters differ only in the types they pass to ChosenBackEnd. The choice is kept,
 * so later calls return the same object with its state, such as a pending nickname callback.
 */
#include "game/sdk/channels/QVNControl.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Device.h"
#include "game/sdk/channels/account/User_Editor.h"
#include "game/sdk/channels/account/User_GP.h"
#include "game/sdk/channels/ads/Push_Editor.h"
#include "game/sdk/channels/ads/Push_GP.h"
#include "game/sdk/channels/payment/Payment_GP.h"
#include "game/sdk/channels/payment/Payment_Stubs.h"

namespace QVNSDKControl::QVNControl {
namespace {

template <class Interface, class Editor, class Android>
Interface& ChosenBackEnd() {
    // Being local to the template, Slot is a separate type for each set of arguments, which gives
    // each service its own entry among the engine's systems.
    struct Slot : engine::System {
        std::unique_ptr<Interface> backEnd;
    };
    std::unique_ptr<Interface>& backEnd = engine::SystemOf<Slot>().backEnd;
    if (!backEnd && engine::Device::Get().isEditor) backEnd = std::make_unique<Editor>();
    // Reached with an empty slot only outside the editor, since the line above has filled it
    // there.
    if (!backEnd) backEnd = std::make_unique<Android>();
    return *backEnd;
}

}  // namespace

QVNSDKPUSH::IPush& getPushImpl() {
    return ChosenBackEnd<QVNSDKPUSH::IPush, Push_Editor, Push_GP>();
}

QVNSDKUSER::IUser& getUserImpl() {
    return ChosenBackEnd<QVNSDKUSER::IUser, User_Editor, User_GP>();
}

QVNSDKPAY::IPayment& getPayImpl() {
    return ChosenBackEnd<QVNSDKPAY::IPayment, Payment_Editor, Payment_GP>();
}

QVNSDKLOG::ILog& getLogImpl() {
    return ChosenBackEnd<QVNSDKLOG::ILog, Log_Editor, Log_GP>();
}

QVNSDKANALY::IAnaly& getAnalyImpl() {
    return ChosenBackEnd<QVNSDKANALY::IAnaly, Analy_Editor, Analy_GP>();
}

void printNotImpl(std::string_view method) {
    engine::Log::Error("{}方法在平台({})没有实现", method, mPlat);
}

}  // namespace QVNSDKControl::QVNControl
