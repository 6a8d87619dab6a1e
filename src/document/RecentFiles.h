#pragma once
#include <QString>
#include <array>
#include <cstdint>

// What the File menu shows of the recent files: the nine entries mLastFile(0..8) and the
// separator mnuFileBar1 below them. The shell applies it to its menu.
struct RecentFileMenu {
    static constexpr int Slots = 9;
    std::array<QString, Slots> Captions;
    std::array<bool, Slots> Visible{};
    bool BarVisible = false;

    RecentFileMenu();
};

// The ring of the nine most recently opened card files in the settings store: "FirstFile"
// names the slot of the newest, "File0" … "File8" hold the paths.
class RecentFiles {
public:
    // appName is kept by reference (the designer state's SettingsAppName) and read at each call.
    RecentFiles(const QString& appName, const QString& section = QStringLiteral("DAVAFile"));

    RecentFileMenu Menu;

    void LoadRecentFiles();
    void AddRecentFile(const QString& path);
    // Menu position 0..8 of a visible entry naming exactly this path, or 10.
    int16_t FindRecentFile(const QString& path) const;
    void UpdateRecentFiles(int16_t position);
    // The path of an entry: its caption from the fourth character on.
    QString PathAt(int16_t position) const;

private:
    int First() const;
    void SetFirst(int first);
    QString Slot(int slot) const;
    void SetSlot(int slot, const QString& path);

    const QString& app_;
    QString section_;
};
