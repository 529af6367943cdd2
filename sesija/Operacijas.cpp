#include "sesija/Operacijas.h"
#include "common/data/MainFormDati.h"

namespace {} // namespace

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
