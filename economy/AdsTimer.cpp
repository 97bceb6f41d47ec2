/*
 * Arms the "ShowAdLimit" timer when the coin videos reach their limit and resets the count when
 * that message arrives. AdsManager calls Init after each counted video.
 */
#include "economy/AdsTimer.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/core/Log.h"
#include "services/NuvekServices.h"
#include "shell/UIManager.h"

namespace economy {

using core::GameManager;

AdsTimer::AdsTimer() {
  Answers("Init", [this] { Init(); });
  Answers("ShowAdLimit", [this] { ShowAdLimit(); });
}

int AdsLimite();

void AdsTimer::Init() {
  GameManager* gm = GameManager::instance;
  core::TimeManager* tm = gm ? gm->timeManager : nullptr;
  // Below the limit there is nothing to arm, and the Hastimer test keeps a repeated Init from
  // adding a second timer while one runs.
  if (!tm || GameManager::showAdCount.get() != AdsLimite() || tm->Hastimer("ShowAdLimit")) return;
  engine::Log::Info("init:   ads limit timer creat");
  auto* s = services::NuvekServices::setting();
  int duration = s ? s->Get<int>("showAdLimitTimerDuration") : 86400;
  // The timer bears the name of the message answered by ShowAdLimit. Without the settings service
  // it runs for 86400 with an empty title and text.
  core::Timer t("ShowAdLimit", duration, duration, s ? s->Get<std::string>("showAdLimitNotifTitle") : std::string(),
                s ? s->Get<std::string>("showAdLimitNotifMsg") : std::string(), false, std::nullopt);
  tm->AddTimer(t);
  if (auto* ui = shell::UIManager::instance) ui->SetAdsTimerLbl();
}

void AdsTimer::ShowAdLimit() {
  engine::Log::Info("ShowAdLimit Calld");
  GameManager::showAdCount = 0;
  if (auto* ui = shell::UIManager::instance) {
    ui->UpdateHintButtonIcon();
    ui->SetAdsTimerLbl();
  }
}

}  // namespace economy
