/*
 * Opens the dialog on the avatar held by the user model and removes it once the change is
 * finished. After a failure the dialog stays and its marker returns to the model's avatar.
 */
#include "Hall/UserCenter/ChangeFaceMediator.h"

#include "App/Model/UserModel.h"
#include "Hall/UserCenter/ChangeFaceDialog.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"

ChangeFaceMediator::ChangeFaceMediator() : Mediator(NAME) {
    on(NTF_SHOW_CHANGEFACE_SYSTEM,
       [this] { m_dialog.show(LAYER::Dialogs, make<ChangeFaceDialog>(model<UserModel>().getMyUserInfo().avatar)); });
    on(NTF_CHANGE_FACE_FAILED, [this] {
        if (m_dialog) m_dialog->showCurrent(model<UserModel>().getMyUserInfo().avatar);
    });
    on(NTF_CHANGE_FACE_FINISH, [this] { m_dialog.remove(); });
}
