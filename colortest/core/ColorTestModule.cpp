/*
 * Keeps the tables of each language read so far in a map under a mutex, reading the English ones
 * at construction and any other language on its first request, and turns the pair keys of a result
 * into texts through the table of each key's slot.
 */
#include "ColorTestModule.h"

#include "Translation.h"

#include <QMutexLocker>

ColorTestModule::ColorTestModule()
{
    tables(QStringLiteral("en"));
}

ColorTableId ColorTestModule::tableForSlot(int slot)
{
    // Two slots per table: slot 7 gives index 3, the rejected table.
    return ColorTables::AllTables.at(static_cast<std::size_t>(slot / 2));
}

const ColorTestModule::Tables& ColorTestModule::tables(const QString& language) const
{
    // The lock covers both the search and the load, so two threads asking first for the same
    // language read it once.
    const QMutexLocker lock(&m_mutex);
    auto found = m_tables.find(language);
    if (found == m_tables.end()) {
        Tables read;
        for (const ColorTableId id : ColorTables::AllTables)
            read.at(static_cast<std::size_t>(id)) = ColorTables::load(id, language);
        found = m_tables.emplace(language, std::move(read)).first;
    }
    return found->second;
}

const ColorTable& ColorTestModule::table(ColorTableId id) const
{
    return table(id, Translation::current());
}

const ColorTable& ColorTestModule::table(ColorTableId id, const QString& language) const
{
    return tables(language).at(static_cast<std::size_t>(id));
}

QStringList ColorTestModule::lookupColorTexts(QStringList& pairKeys) const
{
    return lookupColorTexts(pairKeys, Translation::current());
}

QStringList ColorTestModule::lookupColorTexts(QStringList& pairKeys, const QString& language) const
{
    constexpr int SlotCount = 2 * ColorTables::TableCount;
    const Tables& texts = tables(language);
    // A list shorter than ten leaves the missing slots out; entries past the tenth stay untouched.
    for (int slot = 0; slot < SlotCount && slot < pairKeys.size(); ++slot) {
        const ColorTable& table = texts.at(static_cast<std::size_t>(tableForSlot(slot)));
        for (int index = 0; index < ColorTable::EntryCount; ++index) {
            // Linear search over the 64 entries; a key found in none of them is left unchanged.
            if (table.keys.at(index).compare(pairKeys.at(slot), Qt::CaseInsensitive) == 0) {
                pairKeys[slot] = table.texts.at(index);
                break;
            }
        }
    }
    return pairKeys;
}
