#pragma once
#include "common/output/Excelexport.h"
#include "platform/db/Condition.h"
#include "tests/reports/AtskaisuFixture.h"

#include <QBuffer>
#include <QImage>

// Beside the classifier's own "Nav noteikts" (key 1, in its group, without prices): goods in two groups with
// sale prices 1 and 16, stock rows in the warehouse and the shop, a supplier for bread and none for water;
// the wood has stock only below zero, the deposit bottle no group.
class CenuLapasTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        db::SaveScope save(z.conn());
        dzerieni = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni') RETURNING ISN");
        maizes = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Maizes izstrādājumi') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA1 = 1.21, PARDCENA16 = 2.42, "
                            "LITRAZA = 0.5, SKKASTE = 12, SKPALETE = 960, DERDIENAS = 30, GLABTEMP = "
                            "'+2..+6' WHERE ISN > 1"));
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN IN (%2, %3)")
                 .arg(dzerieni)
                 .arg(udens)
                 .arg(koks));
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPRGRUPA = %1, ISPRKLIENT = %2, PARDCENA1 = 2.42 WHERE ISN = %3")
                 .arg(maizes)
                 .arg(klients)
                 .arg(maize));
        atlikums(maize, nodala, 5);
        atlikums(maize, veikals, 3);
        atlikums(udens, nodala, 0);
        atlikums(koks, veikals, -1);
        atlikums(tara, nodala, 4);
        save.commit();
    }
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.PARDCENASAR = false;
    }
    void atlikums(qint64 prece, qint64 nod, double daudzums) {
        exec(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', %3)")
                 .arg(prece)
                 .arg(nod)
                 .arg(daudzums));
    }
    // A department price-list row of price number `nr` for the goods item.
    void saraksts(qint64 prece, qint64 nod, int nr, double cena, const char* no, const char* lidz) {
        saglabat(
            QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENAS_NR, "
                           "CENA_1, DAT_NO, DAT_LIDZ) VALUES (%1, %2, 2, 1, %3, %4, '%5', '%6')")
                .arg(prece)
                .arg(nod)
                .arg(nr)
                .arg(cena)
                .arg(QString::fromLatin1(no), QString::fromLatin1(lidz)));
    }
    static QByteArray png(int w, int h) {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(Qt::red);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "PNG");
        return b;
    }
    static db::Condition nodalas(std::vector<db::Value> k) {
        db::Condition c;
        c.add(QStringLiteral("ISNODALA"), db::Op::In, std::move(k));
        return c;
    }

    qint64 dzerieni = 0, maizes = 0;
    const QDate sodiena{2024, 4, 2};
};
