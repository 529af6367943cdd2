#include "sesija/Operacijas.h"
#include "common/data/MainFormDati.h"

namespace {
bool pieslegts() {
    return MainFormDati && MainFormDati->ZOVADE_DB;
}
} // namespace

void InsertOperacija(const QString& key, const QString& number, const QString& table, const QDate& date,
                     int rowKey, const QString& note, const LaukuVertibas& edited, int goodsKey) {
    if (!pieslegts()) return;
    // the self-committing connection commits the row by itself
    InsertOperacijaIB(MainFormDati->AutoSavienojums(), MainFormDati->LietotajaVards, key, number, table, date,
                      rowKey, note, edited, goodsKey);
}

std::future<void> InsertOperacijaFona(const QString& key, const QString& note) {
    if (!pieslegts()) return {};
    return InsertOperacijaFona(MainFormDati->ZurnalaSavienojums(), MainFormDati->AutoSavienojums(),
                               MainFormDati->LietotajaVards, key, note);
}

QString IzmainuSaraksts(const QString& table, int rowKey, const LaukuVertibas& edited) {
    if (!pieslegts()) return {};
    return IzmainuSaraksts(MainFormDati->AutoSavienojums(), table, rowKey, edited);
}

void InsertOperacijaArIzmainam(const QString& key, const QString& number, const QString& table,
                               const QDate& date, int rowKey, const QString& note, const QString& changes) {
    if (!pieslegts()) return;
    InsertOperacijaArIzmainam(MainFormDati->AutoSavienojums(), MainFormDati->LietotajaVards, key, number,
                              table, date, rowKey, note, changes);
}

void InsertOperacijaIB(const QString& key, const QString& number, const QString& table, const QDate& date,
                       int rowKey, const QString& note, const LaukuVertibas& edited, int goodsKey) {
    if (!pieslegts()) return;
    InsertOperacijaIB(*MainFormDati->ZOVADE_DB, MainFormDati->LietotajaVards, key, number, table, date,
                      rowKey, note, edited, goodsKey);
}
