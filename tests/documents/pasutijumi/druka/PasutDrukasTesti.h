#pragma once
#include "tests/testlib/DrukasFixture.h"
// pdfTeksts and irPdftotext of the sales forms' tests
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "platform/db/SaveScope.h"

// The print date and time of the lists' tests, so their pages read the same on every run.
inline QDateTime drukasPulkstenis() {
    return QDateTime(QDate(2024, 3, 11), QTime(9, 30));
}

// Orders for the order print forms' tests: heads with their lines; the totals come from the triggers.
class PasutDrukasTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        const qint64 grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA=%1").arg(grupa));
    }
    // An order from a buyer (kind 2) or to a supplier (1), numbered A-17.
    qint64 pasutijums(int veids = 2, const QString& papildus = {}, const QString& vertibas = {}) {
        return ins(
            QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, "
                           "ISNODALA, APM_LIDZ%1) VALUES (%2, '05.03.2024', ' 17', 'A ', %3, %4, "
                           "'20.03.2024'%5) RETURNING ISN")
                .arg(papildus)
                .arg(veids)
                .arg(klients)
                .arg(nodala)
                .arg(vertibas));
    }
    void rinda(qint64 p, qint64 prece, double daudz, double cena, double nodoklis, double atlaide = 0,
               double apstiprinats = 0) {
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ATLAIDE, "
                            "APSTIPRIN_DAUDZ) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                 .arg(p)
                 .arg(prece)
                 .arg(daudz)
                 .arg(cena)
                 .arg(nodoklis)
                 .arg(atlaide)
                 .arg(apstiprinats));
    }
    void saglabat() {
        db::SaveScope save(z.conn());
        save.commit();
    }
    QString teksts(const rep::Document& d, const char* el) {
        const QStringList t = textsOf(d, QString::fromLatin1(el));
        return t.isEmpty() ? QStringLiteral("<nav>") : t.join(QLatin1Char('|'));
    }
};
