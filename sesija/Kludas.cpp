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
    const QString pazinojums = TranslateLine(QStringLiteral("my_proc"), QStringLiteral("MyErrorHandle2"),
                                             QStringLiteral("PAZIŅOJUMS :"));
    const QString kluda = TranslateLine(QStringLiteral("my_proc"), QStringLiteral("MyErrorHandle1"),
                                        QStringLiteral("KĻŪDA FUNKCIJĀ :"));
    ui::msg().show(kluda + tag + QLatin1Char(' ') + pazinojums + QLatin1Char(' ') + message,
                   ProgrammasNosaukums());
}

void MyErrorHandle(const QString& tag, const QString& message) {
    MyErrorHandle(tag, message, message);
}

void NoveerstLockConflict(const QString& message) {
    if (!MainFormDati || !MainFormDati->ZOVADE_DB)
        throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    NoveerstLockConflict(*MainFormDati->ZOVADE_DB, MainFormDati->LietotajaDati(), message);
}
