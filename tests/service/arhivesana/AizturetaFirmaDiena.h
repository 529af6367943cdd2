#pragma once
// The demonstration firm on its file with forced writes on, as the schema tool leaves a firm's file, for
// the tests of a data reduction that holds the firm: the run's day and a sale as the sales window saves it.
#include "app/PrecuSaites.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/IsaisIndekss.h"
#include <functional>

inline const QDate kAizturesDiena(2026, 1, 1);
inline const QString kAizturesVards = QStringLiteral("Datu attīrīšana uz 01.01.2026");

class AizturetaFirmaDiena : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        core::setTodayForTests(QDate(2027, 3, 15));
        RegistretPrecuSaites();
        Atkal([] {});
    }
    // With every connection closed: `darbs` on the file (a sweep, a validation), then attached again with
    // forced writes on, as the schema tool leaves a firm's file.
    void Atkal(const std::function<void()>& darbs) {
        z->dati.Atvienot();
        darbs();
        {
            db::ConnectParams p = testlib::FailaParametri(z->tdb.path());
            p.forcedWrites = 1;
            db::Connection::attach(p);
        }
        z->dati.PieslegtZOVADE_DB(z->tdb.path(), {});
    }
    static AttirisanasParametri Parametri() {
        AttirisanasParametri p;
        p.datums = kAizturesDiena;
        return p;
    }
    // A one-line sale of goods 2 in department 2, as the sales window's save writes it; the text of what
    // refused it, or empty when it was saved. A refused sale's transaction is left as the refusal left it.
    QString Pardot(const QString& numurs) {
        try {
            TO_prcoutTable w(c(), z->dati.LietotajaDati());
            w.ISKLIENT = db::scalar<int>(
                c(), QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN"), {}, 0);
            w.ISNODALA = 2;
            w.DATUMS = QDate(2027, 3, 15);
            w.NR_PAVADZ = numurs;
            w.KustetAtlikumu = true;
            w.O_PAVOUTInsert();
            w.ISPRECE = 2;
            w.DAUDZUMS = 1;
            w.CENA = 2;
            w.O_PRCOUTInsert();
            w.Saglabat();
            c().shared().commitRetaining();
            return {};
        } catch (const core::Error& e) {
            return e.message();
        }
    }
};
