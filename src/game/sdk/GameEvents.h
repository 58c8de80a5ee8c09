#pragma once

#include <string>

/// Milestone and per-level events for the publisher's statistics.
namespace GameEvents {

/// These three are sent once for each installation.
void sendEnterMainPage();
void sendEnterLevelPage();
void sendEnterRolePage();

void sendStartTutorial();
void sendEndTutorial();
void sendGameStart(int level);
void sendGameResult(int level, bool result);

bool isTagSend(const std::string& tag);
void setTagSend(const std::string& tag);

}  // namespace GameEvents
