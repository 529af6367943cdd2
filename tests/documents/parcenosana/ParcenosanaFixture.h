/*
 * Prepares a database with known selling prices and the hooks the repricing windows call, then
 * gives tests helpers that write acts and lines by SQL and read back prices, counts and logged
 * operations. The connection, goods keys and first department come from DrukasTests, so its SetUp
 * runs first and its TearDown last. The window opener and the goods lookup are set in SetUp and
 * cleared in TearDown. The row helpers do not commit; a test calls commit() once its rows are in.
 */
#pragma once
#include "tests/testlib/DrukasFixture.h"

#include "common/data/Accessors.h"
#include "common/data/LoguRegistrs.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "documents/parcenosana/druka/NobidesNoCenamForm.h"
#include "documents/parcenosana/druka/ParcenosanaDrukaLogi.h"
#include "documents/parcenosana/druka/PrParcen1RepForm.h"
#include "documents/parcenosana/druka/PrParcenAkcijaForm.h"
#include "platform/db/SaveScope.h"

// Acts and goods with prices for the repricing tests: department `nodala` sells with price number 3.
class ParcenosanaTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        exec(QStringLiteral("UPDATE N_DEPART SET CENKODS = 3 WHERE ISN = %1").arg(nodala));
        otra = ins("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Veikals Ogre', 0) RETURNING ISN");
        // Prices 1, 3 and 16 differ on purpose: a read from the wrong column gives 1.10 or 1.60
        // instead of 1.30.
        exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 1.10, PARDCENA3 = 1.30, PARDCENA16 = 1.60, "
                            "NODOKLIS = 21 WHERE ISN = %1")
                 .arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 2.10, PARDCENA3 = 2.30 WHERE ISN = %1")
                 .arg(maize));
        commit();
        // the register opens its windows and makes its print forms by name, as the application's registries
        // do
        LoguRegistrs logi;
        RegistretParcenosanasDrukasLogus(logi);
        SetWindowOpener([](Window w, QWidget* owner) -> QWidget* {
            if (w == Window("NobidesNoCenam")) {
                return RaditNobidesNoCenam(owner);
            } else {
                // Other window names get no window.
                return nullptr;
            }
        });
        // the act writer finds goods through the program's goods object; here its key, VAT rate and price 1
        rakstitaji::Preces().pecIsn = [this](db::Connection&, int isn) {
            // The passed connection is ignored and the lookup reads through z.conn(). An unknown
            // key gives a record with ISN 0, VAT 0 and price 0.
            rakstitaji::RindasPrece r;
            db::Query q(z.conn(), QStringLiteral("SELECT NODOKLIS, PARDCENA1 FROM N_KLPREC WHERE ISN = :K"));
            q.setParam(u"K", isn);
            q.open();
            r.ISN = q.eof() ? 0 : isn;
            r.NODOKLIS = q.eof() ? 0 : q.field(0).asDouble();
            r.PardCena = q.eof() ? 0 : q.field(1).asDouble();
            return r;
        };
    }
    void TearDown() override {
        // The lookup captures this fixture, so it must be gone before the fixture is destroyed.
        rakstitaji::Preces().pecIsn = nullptr;
        SetWindowOpener(nullptr);
        DrukasTests::TearDown();
    }
    void commit() {
        db::SaveScope s(z.conn());
        s.commit();
    }
    // An act as another writer would store it.
    qint64 akts(const QString& datums, const QString& nr, qint64 nod, int veids = 0, const QString& no = {},
                const QString& lidz = {}, const QString& akcVeids = {}) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PARCPV (DATUMS, NR_PAVADZ, ISNODALA, PZ_VEIDS, AKCIJA_NO, "
                                   "AKCIJA_LIDZ, AKCIJAS_VEIDS) VALUES (:D, :NR, :N, :V, :NO, :LI, :AV) "
                                   "RETURNING ISN"));
        q.setParam(u"D", QDate::fromString(datums, QStringLiteral("dd.MM.yyyy")));
        q.setParam(u"NR", nr).setParam(u"N", nod).setParam(u"V", veids);
        // An empty promotion date or kind is stored as NULL, as a plain repricing act has none.
        q.setParam(u"NO", no.isEmpty() ? db::Value()
                                       : db::Value(QDate::fromString(no, QStringLiteral("dd.MM.yyyy"))));
        q.setParam(u"LI", lidz.isEmpty() ? db::Value()
                                         : db::Value(QDate::fromString(lidz, QStringLiteral("dd.MM.yyyy"))));
        q.setParam(u"AV", akcVeids.isEmpty() ? db::Value() : db::Value(akcVeids));
        q.open();
        // RETURNING delivers the new key as the single row of the insert, so no second query is
        // needed.
        return q.field(0).asInt64();
    }
    // Adds one line to an act; kadaCena is the price number that the line changes from `no` to
    // `uz`.
    qint64 rinda(qint64 akts, qint64 prece, int kadaCena, double no, double uz, double daudz = 1) {
        return ins(
            QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ, DAUDZUMS) "
                           "VALUES (%1, %2, %3, %4, %5, %6) RETURNING ISN")
                .arg(akts)
                .arg(prece)
                .arg(kadaCena)
                .arg(no)
                .arg(uz)
                .arg(daudz));
    }
    // The price number becomes part of the column name: cena(udens, 3) reads PARDCENA3.
    double cena(qint64 prece, int nr) {
        return db::scalar<double>(
            z.conn(), QStringLiteral("SELECT PARDCENA%1 FROM N_KLPREC WHERE ISN = %2").arg(nr).arg(prece));
    }
    int skaits(const QString& sql) { return db::scalar<int>(z.conn(), sql); }
    // Lists the logged operations for one table in the order they were written, each as
    // "TAUSTINS:ISN_BAZE".
    QStringList operacijas(const QString& tabula) {
        QStringList r;
        db::Query q(
            z.conn(),
            QStringLiteral("SELECT TAUSTINS, ISN_BAZE FROM O_OPERACIJAS WHERE BAZE = :B ORDER BY ISN"));
        q.setParam(u"B", tabula);
        q.open();
        for (; !q.eof(); q.next())
            r << q.field(0).asString() + QLatin1Char(':') + q.field(1).asString();
        return r;
    }
    // Key of the second department, whose CENKODS is 0; set in SetUp.
    qint64 otra = 0;
};
