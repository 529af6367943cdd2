#include "sesija/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "platform/ui/Messages.h"

void InsertErrorDB(const QString& tag, const QString& message) {
    if (!MainFormDati || !MainFormDati->ZOVADE_DB) {
        ui::msg().show(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("InsertErrorDB1"),
                                     QStringLiteral("Procedūra : InsertErrorDB, Kļūda :\n")) +
                           QStringLiteral("Datu bāze nav pieslēgta"),
                       ProgrammasNosaukums());
        return;
    }
    InsertErrorDB(MainFormDati->AutoSavienojums(), MainFormDati->LietotajaVards, tag, message);
}

void MyErrorHandle(const QString& tag, const QString& message, const QString& detail) {
    if (MainFormDati && MainFormDati->ZOVADE_DB) {
        MyErrorHandle(MainFormDati->AutoSavienojums(), MainFormDati->LietotajaVards, tag, message, detail);
        return;
    }
    InsertErrorDB(tag, message);
    RaditKludu(tag, message);
}

void MyErrorHandle(const QString& tag, const QString& message) {
    MyErrorHandle(tag, message, message);
}

void NoveerstLockConflict(const QString& message) {
    if (!MainFormDati || !MainFormDati->ZOVADE_DB)
        throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    NoveerstLockConflict(*MainFormDati->ZOVADE_DB, MainFormDati->LietotajaDati(), message);
}

void InsertErrorDB(TMainFormDati& sesija, const QString& tag, const QString& message) {
    if (!sesija.ZOVADE_DB) {
        ui::msg().show(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("InsertErrorDB1"),
                                     QStringLiteral("Procedūra : InsertErrorDB, Kļūda :\n")) +
                           QStringLiteral("Datu bāze nav pieslēgta"),
                       ProgrammasNosaukums());
        return;
    }
    InsertErrorDB(sesija.AutoSavienojums(), sesija.LietotajaVards, tag, message);
}

void MyErrorHandle(TMainFormDati& sesija, const QString& tag, const QString& message, const QString& detail) {
    if (sesija.ZOVADE_DB) {
        MyErrorHandle(sesija.AutoSavienojums(), sesija.LietotajaVards, tag, message, detail);
        return;
    }
    InsertErrorDB(sesija, tag, message);
    RaditKludu(tag, message);
}

void MyErrorHandle(TMainFormDati& sesija, const QString& tag, const QString& message) {
    MyErrorHandle(sesija, tag, message, message);
}

void NoveerstLockConflict(TMainFormDati& sesija, const QString& message) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    NoveerstLockConflict(*sesija.ZOVADE_DB, sesija.LietotajaDati(), message);
}
