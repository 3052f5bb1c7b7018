#include "ColorTestModule.h"

ColorTestModule::ColorTestModule()
{
    for (const ColorTableId id : ColorTables::AllTables)
        m_tables.at(static_cast<std::size_t>(id)) = ColorTables::load(id);
}

ColorTableId ColorTestModule::tableForSlot(int slot)
{
    return ColorTables::AllTables.at(static_cast<std::size_t>(slot / 2));
}

const ColorTable& ColorTestModule::table(ColorTableId id) const
{
    return m_tables.at(static_cast<std::size_t>(id));
}

QStringList ColorTestModule::lookupColorTexts(QStringList& pairKeys) const
{
    constexpr int SlotCount = 2 * ColorTables::TableCount;
    for (int slot = 0; slot < SlotCount && slot < pairKeys.size(); ++slot) {
        const ColorTable& texts = table(tableForSlot(slot));
        for (int index = 0; index < ColorTable::EntryCount; ++index) {
            if (texts.keys.at(index).compare(pairKeys.at(slot), Qt::CaseInsensitive) == 0) {
                pairKeys[slot] = texts.texts.at(index);
                break;
            }
        }
    }
    return pairKeys;
}
