#include "sesija/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "platform/ui/Messages.h"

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
    // nowhere to keep the error row before a database is connected: the error itself is the one
    // message, never a box about the log in front of it
    RaditKludu(tag, message);
}

void MyErrorHandle(TMainFormDati& sesija, const QString& tag, const QString& message) {
    MyErrorHandle(sesija, tag, message, message);
}

void NoveerstLockConflict(TMainFormDati& sesija, const QString& message) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    NoveerstLockConflict(*sesija.ZOVADE_DB, sesija.LietotajaDati(), message);
}
