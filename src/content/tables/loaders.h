#pragma once

#include "content/tables/balance_csv_table.h"
#include "content/tables/catalogue.h"

// The steps of `Catalogue::Load`, in its order. Each may rely on those before it.
namespace cindervale::content {

void LoadGameBalance(Catalogue& catalogue);
void LoadLobbyUnlocks(Catalogue& catalogue);
void LoadUpgradeRules(Catalogue& catalogue);
void LoadWeapons(Catalogue& catalogue);
void LoadOfflineWeaponDps(Catalogue& catalogue);
void LoadHeroes(Catalogue& catalogue);
void LoadWeaponDrawPool(Catalogue& catalogue);
void LoadEnemies(Catalogue& catalogue);
void LoadStages(Catalogue& catalogue);
void LoadStageRewards(Catalogue& catalogue);
void LoadAttendanceRewards(Catalogue& catalogue);
void LoadStarterWeapons(Catalogue& catalogue);
void ValidateRules(const GameBalanceRules& rules);

}  // namespace cindervale::content
