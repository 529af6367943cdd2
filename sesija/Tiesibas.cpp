#include "sesija/Tiesibas.h"
#include "common/data/MainFormDati.h"
#include "sesija/Vaicajumi.h"

bool IrTiesibas(const QString& code, int kind) {
    return IrTiesibas(MainFormDati->LietotajaDati(), code, kind);
}

QString LietotajaInfo(const QString& userName, int what) {
    return LietotajaInfo(MainFormDati->AutoSavienojums(), userName, what);
}

bool DienaNavBloketa(const QDate& day) {
    return DienaNavBloketa(*MainFormDati->ZOVADE_DB, day);
}

bool IrPeriodaBloketaDiena(const QDate& from, const QDate& to) {
    return IrPeriodaBloketaDiena(*MainFormDati->ZOVADE_DB, from, to);
}

bool IrAdministrators() {
    return MainFormDati && IrAdministrators(MainFormDati->LietotajaDati());
}

QString LietotajaInfo(TMainFormDati& sesija, const QString& userName, int what) {
    return LietotajaInfo(sesija.AutoSavienojums(), userName, what);
}

bool DienaNavBloketa(TMainFormDati& sesija, const QDate& day) {
    return DienaNavBloketa(GalvenaisSavienojums(sesija), day);
}

bool IrPeriodaBloketaDiena(TMainFormDati& sesija, const QDate& from, const QDate& to) {
    return IrPeriodaBloketaDiena(GalvenaisSavienojums(sesija), from, to);
}
