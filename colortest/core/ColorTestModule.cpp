#include "ColorTestModule.h"

namespace ColorTestModule {

ColorTableId tableForSlot(int slot)
{
    return ColorTables::AllTables.at(static_cast<std::size_t>(slot / 2));
}

QStringList LookupColorTexts(QStringList& pairKeys)
{
    constexpr int SlotCount = 2 * ColorTables::TableCount;
    for (int slot = 0; slot < SlotCount && slot < pairKeys.size(); ++slot) {
        const ColorTable& table = ColorTables::table(tableForSlot(slot));
        for (int index = 0; index < ColorTable::EntryCount; ++index) {
            if (table.keys.at(index).compare(pairKeys.at(slot), Qt::CaseInsensitive) == 0) {
                pairKeys[slot] = table.texts.at(index);
                break;
            }
        }
    }
    return pairKeys;
}

} // namespace ColorTestModule
