#pragma once

#include <map>
#include <set>
#include <vector>

#include "game/tools/data/UGameEventDispatcher.h"

namespace GameDatakeys {

/// Ids from here up last for one game, lower ones for the whole run.
inline constexpr int FLAG_NOT_CLEAR_GAMEING = 1000;

}  // namespace GameDatakeys

/// An integer, a number and a text side by side, with sub-values by index.
struct UGameDataItem {
    void Reset() { *this = {}; }
    void setVal(int value) { iVal = value; }
    void setVal(float value) { fVal = value; }
    void setVal(std::string value) { sVal = std::move(value); }
    void addVal(int value) { iVal += value; }
    void addVal(float value) { fVal += value; }
    int getVali() const { return iVal; }
    float getValf() const { return fVal; }
    const std::string& getValstr() const { return sVal; }
    int Ival() const { return iVal; }
    void SetIval(int value) { iVal = value; }
    float Fval() const { return fVal; }
    void SetFval(float value) { fVal = value; }

    int iVal = 0;
    float fVal = 0;
    std::string sVal;
    std::vector<UGameDataItem> list;
};

/// Numbered values in memory, whose changes are announced through the event dispatcher. What is missing reads as zero
/// or empty. A negative `index` addresses the item itself.
class UGameDataManager {
public:
    /// Null for a missing id, unless it may be added.
    static UGameDataItem* GetData(int dataId, bool autoAdd);

    template <class Value>
    static void setVal(int type, int index, Value value) {
        Writable(type, index).setVal(value);
        CheckEvent(type);
    }
    template <class Value>
    static void addVal(int type, int index, Value value) {
        Writable(type, index).addVal(value);
        CheckEvent(type);
    }
    template <class Value>
    static void setVal(int key, Value value) {
        setVal(key, -1, value);
    }
    template <class Value>
    static void addVal(int key, Value value) {
        addVal(key, -1, value);
    }

    static int getVali(int type, int index = -1) { return Readable(type, index).iVal; }
    static float getValf(int type, int index = -1) { return Readable(type, index).fVal; }
    static std::string getValstr(int key) { return Readable(key, -1).sVal; }

    static void OnStartGame() { Items_Gaming.clear(); }
    /// The listener hears of every id that has a listener.
    static void addListener(int dataId, const OnEvent& evt);
    static void removeListener(int dataId, const OnEvent& evt);
    static void CheckEvent(int dataId);
    static void PrintMsgWhenDataChanged(int dataId) { printWhenChanged.insert(dataId); }

private:
    static UGameDataItem& Writable(int type, int index);
    static const UGameDataItem& Readable(int type, int index);

    static inline std::map<int, UGameDataItem> Items_Full;
    static inline std::map<int, UGameDataItem> Items_Gaming;
    /// Sent again for every change that has listeners, with the changed id.
    static inline UGameDataChanedEvent mDataChangedEvt{0};
    static inline std::set<int> listenerDataChanged;
    static inline std::set<int> printWhenChanged;
};
