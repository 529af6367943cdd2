#pragma once
#include "tests/testlib/DrukasFixture.h"

#include "common/output/DrukasForma.h"
#include "platform/db/SaveScope.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <map>
#include <memory>
#include <typeindex>

// The text of a PDF file as pdftotext reads it, blanks simplified; empty without pdftotext.
inline QString pdfTeksts(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return QString();
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
inline bool irPdftotext() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The print forms of one test on its connection: one form of each class, made on first use and kept
// for the test as the register keeps a form, handed the session's user as the register hands it.
class IzrFormuTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        // the forms read the default VAT rate from the settings row
        exec("UPDATE N_ISI2 SET DEF_PVN=21");
    }
    template <class T> T* izrForma() {
        std::unique_ptr<TDrukasForma>& f = m_formas[std::type_index(typeid(T))];
        if (!f) {
            f = std::make_unique<T>(z.conn());
            f->UzstaditParametru(QStringLiteral("LietotajaVards"), z.dati.LietotajaVards);
            f->UzstaditParametru(QStringLiteral("LietotajaPilnaisVards"), z.dati.LietotajaPilnaisVards);
            f->UzstaditParametru(QStringLiteral("LietotajaTiesibas"), z.dati.LietotajaTiesibas);
        }
        return static_cast<T*>(f.get());
    }

private:
    std::map<std::type_index, std::unique_ptr<TDrukasForma>> m_formas;
};

// Sales waybills for the print forms' tests: heads, lines and the layout settings.
class IzrPavTests : public IzrFormuTests {
protected:
    // A waybill head; sums as stored (in EUR).
    qint64 galva(double bezPvn, double pvn, const QString& papildus = {}, const QString& vertibas = {}) {
        return ins(QStringLiteral(
                       "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA, ISMASINA, "
                       "BANK_NR, BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, INTRA_DARV, DAT_ATKR, PZSANEMPERS%1) "
                       "VALUES ('05.03.2024', '123', 'AB', %2, %3, %4, 1, %5, %6, %7, 'Pasūtījums 7', "
                       "'06.03.2024', 'Pēteris Kalns'%8) RETURNING ISN")
                       .arg(papildus)
                       .arg(klients)
                       .arg(nodala)
                       .arg(masina)
                       .arg(bezPvn)
                       .arg(pvn)
                       .arg(bezPvn + pvn)
                       .arg(vertibas));
    }
    void rinda(qint64 pz, qint64 prece, double daudz, double cena, double nodoklis, double atlaide = 0) {
        exec(QStringLiteral(
                 "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES "
                 "(%1, %2, %3, %4, %5, %6)")
                 .arg(pz)
                 .arg(prece)
                 .arg(daudz)
                 .arg(cena)
                 .arg(nodoklis)
                 .arg(atlaide));
    }
    // Water at 21 % with a 10 % discount, bread at 5 %, deposit bottles at 0 %.
    qint64 parasta(const QString& papildus = {}, const QString& vertibas = {}) {
        const qint64 pz = galva(12.1, 1.97, papildus, vertibas);
        rinda(pz, udens, 20, 0.5, 21, -10);
        rinda(pz, maize, 2, 1.3, 5);
        rinda(pz, tara, 10, 0.1, 0);
        return pz;
    }
    // A layout setting, in whichever of the two settings rows holds it.
    void iestatit(const char* kolonna, const char* vertiba) {
        const QString k = QString::fromLatin1(kolonna);
        const bool isi = db::scalar<int>(z.conn(),
                                         QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                                        "RDB$RELATION_NAME='N_ISI' AND RDB$FIELD_NAME=:F"),
                                         {{QStringLiteral("F"), k}}) > 0;
        exec(QStringLiteral("UPDATE %1 SET %2=%3")
                 .arg(isi ? QStringLiteral("N_ISI") : QStringLiteral("N_ISI2"), k,
                      QString::fromLatin1(vertiba)));
    }
    // A picture of the given size and colour into a column of the settings row N_ISI, as PNG.
    void attels(const char* kolonna, int platums, int augstums, Qt::GlobalColor krasa) {
        QImage a(platums, augstums, QImage::Format_RGB32);
        a.fill(krasa);
        QByteArray png;
        QBuffer buf(&png);
        a.save(&buf, "PNG");
        db::Query q(z.conn(), QStringLiteral("UPDATE N_ISI SET %1=:L").arg(QString::fromLatin1(kolonna)));
        q.setParam(u"L", png);
        q.exec();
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
