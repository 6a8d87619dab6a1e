#include "document/RecentFiles.h"

#include "platform/Runtime.h"
#include "platform/Settings.h"

namespace {
constexpr int kSlots = RecentFileMenu::Slots;
int Previous(int slot) { return slot == 0 ? kSlots - 1 : slot - 1; }
}  // namespace

RecentFileMenu::RecentFileMenu() {
    Captions[0] = QStringLiteral("无历史文件");
    for (int i = 1; i < Slots; ++i) Captions[size_t(i)] = QString::number(i + 1);
}

RecentFiles::RecentFiles(const QString& appName, const QString& section) : app_(appName), section_(section) {}

int RecentFiles::First() const {
    // Only an outside edit of the store gives a slot outside the ring; it counts as slot 0.
    return int(Settings::GetNumber(app_, section_, QStringLiteral("FirstFile"), 0, 0, kSlots - 1));
}

void RecentFiles::SetFirst(int first) {
    Settings::SaveSetting(app_, section_, QStringLiteral("FirstFile"), QString::number(first));
}

QString RecentFiles::Slot(int slot) const {
    return Settings::GetSetting(app_, section_, QStringLiteral("File") + QString::number(slot), QString());
}

void RecentFiles::SetSlot(int slot, const QString& path) {
    Settings::SaveSetting(app_, section_, QStringLiteral("File") + QString::number(slot), path);
}

void RecentFiles::LoadRecentFiles() {
    int first = First();
    QString s = Slot(first);
    int i = 0;
    while (i < kSlots && !s.isEmpty()) {
        Menu.Captions[size_t(i)] = QStringLiteral("&") + QString::number(i + 1) + QStringLiteral(" ") + s;
        Menu.Visible[size_t(i)] = true;
        first = first + 1 == kSlots ? 0 : first + 1;
        s = Slot(first);
        ++i;
        Menu.BarVisible = true;
    }
    if (i == 0) {
        Menu.Visible[0] = false;
        Menu.BarVisible = false;
        i = 1;
    }
    for (; i < kSlots; ++i) Menu.Visible[size_t(i)] = false;
}

void RecentFiles::AddRecentFile(const QString& path) {
    if (path.trimmed().isEmpty()) return;
    const int first = Previous(First());
    SetFirst(first);
    SetSlot(first, path);
    LoadRecentFiles();
}

int16_t RecentFiles::FindRecentFile(const QString& path) const {
    for (int i = 0; i < kSlots; ++i)
        if (Menu.Visible[size_t(i)] && PathAt(int16_t(i)) == path) return int16_t(i);
    return 10;
}

QString RecentFiles::PathAt(int16_t position) const {
    if (position < 0 || position >= kSlots) return {};
    return Menu.Captions[size_t(position)].mid(3);
}

void RecentFiles::UpdateRecentFiles(int16_t position) {
    if (position <= 0 || position >= kSlots) return;
    const int first = First();
    if (position == kSlots - 1) {
        // The oldest of a full ring becomes the newest by moving the head back onto it.
        SetFirst(Previous(first));
        LoadRecentFiles();
        return;
    }
    int target = (first + position) % kSlots;
    const QString moving = Slot(target);
    int prev = Previous(target);
    QString s = Slot(prev);
    while (!s.isEmpty() && target != first) {
        SetSlot(target, s);
        target = prev;
        prev = Previous(target);
        s = Slot(prev);
    }
    SetSlot(first, moving);
    LoadRecentFiles();
}
