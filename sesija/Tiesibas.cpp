#include "sesija/Tiesibas.h"
#include "common/data/MainFormDati.h"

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
