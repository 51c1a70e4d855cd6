#pragma once
// The jade tasks: the definitions of jadetask.xml (read by jade_file.cpp), the jade task panel and
// the jade reward (the jade animation with the number of jades won in digit images). How long the
// reward stays on screen is the reward sequence's (reward_sequence.h).

#include "rewards/jade_file.h"

#include <QString>
#include <memory>
#include <vector>

class Client;
struct JadeControls;

class JadeTaskPanel {
public:
    explicit JadeTaskPanel(Client& c);
    JadeTaskPanel(const JadeTaskPanel&) = delete;
    JadeTaskPanel& operator=(const JadeTaskPanel&) = delete;
    ~JadeTaskPanel();

    Client& c;

    // The definitions of jadetask.xml, entries 1..n (entry 0 unused); they live until the next
    // InitJadeTaskPanel.
    std::vector<JadeLevel> JadeLevels{1};
    std::vector<JadeTask> JadeTasks{1};
    // The jades won in the last hand, as the server sent them.
    QString JadeRewardText;

    // Empties the tables and the reward state, reads the file, lays out the panel and the reward.
    void InitJadeTaskPanel();
    void LoadJadeTaskXml();
    // Hides the jade task panel.
    void ResetJadeTask();
    // The broadcast's jade text; the reward shows when jades were won. False when nothing shows.
    bool ShowJadeReward(const QString& text, bool jadesWon);
    // Shows the jade reward for JadeRewardText: the jade animation and the number in digits; the
    // reward sequence then holds it for its time. False when the text is no number the digits show.
    bool ShowJadeTaskInfo();
    // The jade digits of JadeRewardText on the digit images, standing still; false when the text
    // is not a number the images can show.
    bool ShowJadeDigits();
    // The jade animation, the banner, the digits and the task panel hide.
    void HideJadeReward();
    // The table's hover reset of the jade-task icon.
    void ResetJadeTaskHover();
    // The jade controls, made on first use.
    JadeControls& controls();

private:
    std::unique_ptr<JadeControls> controls_;
};
