#pragma once
#include "tests/testlib/DrukasFixture.h"
// pdfTeksts and irPdftotext of the sales forms' tests
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/DrukasSesija.h"
#include "platform/db/SaveScope.h"

#include <map>
#include <memory>
#include <typeindex>

// The print date and time of the lists' tests, so their pages read the same on every run.
inline QDateTime drukasPulkstenis() {
    return QDateTime(QDate(2024, 3, 11), QTime(9, 30));
}

// The test's one form of each class on its connection, handed the session's user and firm settings at
// every call as the register hands them; freed with the test, before its database.
class PasutFormuTesti : public DrukasTests {
protected:
    template <class F> F* pasutForma() {
        std::unique_ptr<TDrukasForma>& f = m_formas[std::type_index(typeid(F))];
        if (!f) f = std::make_unique<F>(z.conn());
        sesija(*f);
        return static_cast<F*>(f.get());
    }
    // The session's user and firm settings as they are now.
    void sesija(TDrukasForma& f) { UzstaditSesiju(f, z.dati.LietotajaDati(), z.dati.FirmasDati()); }

private:
    std::map<std::type_index, std::unique_ptr<TDrukasForma>> m_formas;
};

// Orders for the order print forms' tests: heads with their lines; the totals come from the triggers.
class PasutDrukasTests : public PasutFormuTesti {
protected:
    void SetUp() override {
        PasutFormuTesti::SetUp();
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
