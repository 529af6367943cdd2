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

void InsertOperacija(TMainFormDati& sesija, const QString& key, const QString& number, const QString& table,
                     const QDate& date, int rowKey, const QString& note, const LaukuVertibas& edited,
                     int goodsKey) {
    if (!sesija.ZOVADE_DB) return;
    // the self-committing connection commits the row by itself
    InsertOperacijaIB(sesija.AutoSavienojums(), sesija.LietotajaVards, key, number, table, date, rowKey, note,
                      edited, goodsKey);
}

void InsertOperacija(TMainFormDati& sesija, const QString& key, const QString& number, const QString& table,
                     int rowKey, const QString& note) {
    InsertOperacija(sesija, key, number, table, core::today(), rowKey, note);
}

std::future<void> InsertOperacijaFona(TMainFormDati& sesija, const QString& key, const QString& note) {
    if (!sesija.ZOVADE_DB) return {};
    return InsertOperacijaFona(sesija.ZurnalaSavienojums(), sesija.AutoSavienojums(), sesija.LietotajaVards,
                               key, note);
}

QString IzmainuSaraksts(TMainFormDati& sesija, const QString& table, int rowKey,
                        const LaukuVertibas& edited) {
    if (!sesija.ZOVADE_DB) return {};
    return IzmainuSaraksts(sesija.AutoSavienojums(), table, rowKey, edited);
}

void InsertOperacijaArIzmainam(TMainFormDati& sesija, const QString& key, const QString& number,
                               const QString& table, const QDate& date, int rowKey, const QString& note,
                               const QString& changes) {
    if (!sesija.ZOVADE_DB) return;
    InsertOperacijaArIzmainam(sesija.AutoSavienojums(), sesija.LietotajaVards, key, number, table, date,
                              rowKey, note, changes);
}

void InsertOperacijaIB(TMainFormDati& sesija, const QString& key, const QString& number, const QString& table,
                       const QDate& date, int rowKey, const QString& note, const LaukuVertibas& edited,
                       int goodsKey) {
    if (!sesija.ZOVADE_DB) return;
    InsertOperacijaIB(*sesija.ZOVADE_DB, sesija.LietotajaVards, key, number, table, date, rowKey, note,
                      edited, goodsKey);
}
