#pragma once
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QStringList>
#include <cmath>
#include <memory>

// A firm of a parent department with its child, two leaf departments and stocked goods, for the
// transfer tests.
class ParvVide : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        A = nodala();
        B = nodala();
        Vecaks = nodala();
        izpildit(QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Bērns', :P)"),
                 {{"P", Vecaks}});
        P = prece(QStringLiteral("ART1"));
        izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN = :P"), {{"P", P}});
        sanemt(P, A, 10, QDate(2026, 1, 5));
        parrekinat();
    }

    // A transfer print form on the test's connection, handed the session's user and firm settings as
    // the register hands them.
    template <class F> std::unique_ptr<F> parvForma() {
        auto f = std::make_unique<F>(c());
        UzstaditSesiju(*f, d.LietotajaDati(), d.FirmasDati());
        return f;
    }

    // A saved transfer header from A to B on the date.
    int galva(const QString& numurs = QStringLiteral("100"), const QDate& d = QDate(2026, 3, 1)) {
        ParvGalva g;
        g.Datums = d;
        g.Numurs = numurs;
        g.NodalaNo = A;
        g.NodalaUz = B;
        const ParvKontrole k = ParvSaglabatGalvu(GalvenaisSavienojums(this->d), this->d.LietotajaDati(), g,
                                                 {}, [] { return PZNumuraIzvele::Paturet; });
        EXPECT_EQ(k.Vertiba, 1) << k.Zinojums.toStdString();
        return g.Isn;
    }
    int rinda(int galvasIsn, int prece, double daudzums, double pardCena = 1, double cena = 0.5) {
        ParvRinda r;
        r.Prece = prece;
        r.Daudzums = daudzums;
        r.PardCena = pardCena;
        r.Cena = cena;
        r.Nodoklis = 21;
        return ParvSaglabatRindu(d, r, ParvRinduGalva(d, galvasIsn), d.LietotajaVards);
    }

    QStringList krajums() { return IzrKrajums(c()); }
    // Transfers whose stored totals differ from their lines, as "key:stored/lines".
    QStringList nesaskanotas() {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT H.ISN, COALESCE(H.BEZPVNSUMMA, 0), COALESCE(H.IEPBEZPVNSUMMA, 0), "
                                   "(SELECT COALESCE(SUM(L.PARD_CENA*L.DAUDZUMS), 0) FROM O_PARPRC L WHERE "
                                   "L.ISPARVPAV = H.ISN), (SELECT COALESCE(SUM(L.CENA*L.DAUDZUMS), 0) FROM "
                                   "O_PARPRC L WHERE L.ISPARVPAV = H.ISN) FROM O_PARPAV H ORDER BY H.ISN"));
        for (q.open(); !q.eof(); q.next())
            if (std::abs(q.field(1).asDouble() - q.field(3).asDouble()) > 0.006 ||
                std::abs(q.field(2).asDouble() - q.field(4).asDouble()) > 0.006)
                r << QStringLiteral("%1:%2/%3")
                         .arg(q.field(0).asInt())
                         .arg(q.field(1).asDouble())
                         .arg(q.field(3).asDouble());
        return r;
    }
    // The current stock agrees with a rebuild from the documents, and every header with its lines.
    void saskanoti() {
        const QStringList tagad = krajums();
        parrekinat();
        EXPECT_EQ(tagad, krajums());
        EXPECT_EQ(nesaskanotas(), QStringList());
    }
    // the rebuild runs in its own transaction: it sees what the shared one has committed
    void parrekinat() {
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    double atlikums(int prece, int nodala) {
        return skaitlis(
            QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N"),
            {{"P", prece}, {"N", nodala}});
    }

    int A = 0, B = 0, Vecaks = 0, P = 0;
};
