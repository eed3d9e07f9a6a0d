// The steps of levels middle, max and hard: the salt dialogs and the
// electron-exchange dialogs plug in here.
#include "modules/ions/ui/FrmSel.h"

bool FrmSel::LevelAvailable(int levelIndex) {
    return levelIndex == 0;
}

void FrmSel::BuildFra5() {}

void FrmSel::RunSaltIonsDialog() {}

void FrmSel::RunFormationEquationDialog() {}

void FrmSel::RunElectronExchangeDialogs() {}
