/*
 * Inserts the clients, goods and waybills that e-invoice tests read, starting from structs whose
 * defaults already form a complete sale. A test changes the members it cares about, calls klients,
 * and hands the returned key to pavadzime, which writes the head, then the lines, then the totals.
 * The inserts go through ievietot, which returns the new row's key, and every statement runs on
 * the connection's shared() transaction. EFirma supplies the matching seller.
 */
#pragma once
// Small sales waybills for the e-invoice writer and its senders: a bank, clients, goods and waybills
// written row by row with the totals the database keeps set as the case needs them.
#include "common/data/FirmasIestatijumi.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include <QDate>
#include <vector>

namespace testlib {

struct EKlients {
    QString nosaukums = QStringLiteral("SIA Pircējs"), regNr = QStringLiteral("40003000001"),
            pvnKods = QStringLiteral("LV40003000001"), adrese = QStringLiteral("Brīvības iela 1"),
            pilseta = QStringLiteral("Rīga"), indekss = QStringLiteral("LV-1010"),
            valsts = QStringLiteral("LV"), persona = QStringLiteral("Anna Ozola"),
            telefons = QStringLiteral("+371 20000000"), epasts = QStringLiteral("anna@pircejs.lv"),
            konts = QStringLiteral("LV80BANK0000435195001"), bankasKods = QStringLiteral("HABALV22"),
            ligums = {};
    // When false, no bank row is made and the client's bank link is null, while the account number
    // in konts is still written.
    bool banka = true;
    int ftpTips = 0;
    QString eRekiniMail;
};

// One line of a waybill together with its article: the name, code, unit and country go to the
// article, the price and quantity to the line.
struct ERinda {
    QString prece = QStringLiteral("Kafija"), artikuls = QStringLiteral("4750000000017"),
            mervieniba = QStringLiteral("gab"), valsts = {}, komentars = {};
    // The surcharge piecenojums and the tax nodoklis are percentages.
    double cena = 10, daudzums = 1, nodoklis = 21, piecenojums = 0;
    // Frees the line from tax in the totals only if the waybill's own reverss is "T" as well.
    int reverss = 0;
};

struct EPavadzime {
    QString serija = QStringLiteral("ZV"), numurs = QStringLiteral("100"), valuta = {}, reverss = {},
            komentars = {};
    // An invalid apmLidz is stored as null, which gives a waybill without a payment date.
    QDate datums{2026, 1, 15}, apmLidz{2026, 2, 14};
    // A strukturv of 0 is stored as null, but bankNr and klientsRekviz are stored as 0.
    int bankNr = 0, klientsRekviz = 0, nodala = 1, strukturv = 0;
    double citas = 0;
    std::vector<ERinda> rindas{ERinda{}};
    // the totals as the database keeps them; by default the rounded sums of the lines and other costs
    double bezPvn = -1, pvn = -1, kop = -1;
};

inline FirmasIestatijumi EFirma() {
    FirmasIestatijumi f;
    f.ISIORGNOS = QStringLiteral("SIA Zovade & Partneri");
    f.ISIREGNR = QStringLiteral("40103000002");
    f.ISINOD_NR = QStringLiteral("LV40103000002");
    f.ISIORGADR = QStringLiteral("Ganību dambis 5, Rīga");
    f.ISIORGVALSTSKODS = QStringLiteral("LV");
    f.ISINORREKINS = QStringLiteral("LV97HABA0012345678910");
    f.ISIBANKKODS = QStringLiteral("HABALV22");
    f.DEF_PVN = 21;
    return f;
}

// Keeps just a reference to the connection, which must outlive this object.
class ERekinaDati {
public:
    explicit ERekinaDati(db::Connection& c) : m_c(c) {}

    int klients(const EKlients& k) {
        int banka = 0;
        // Each client gets a bank row of its own, even if the same code was inserted before.
        if (k.banka)
            banka = ievietot(QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES (:G, :K) RETURNING ISN"),
                             {{QStringLiteral("G"), QStringLiteral("Banka ") + k.bankasKods},
                              {QStringLiteral("K"), k.bankasKods}});
        return ievietot(
            QStringLiteral(
                "INSERT INTO N_KLIENT (GNOS, REGNR, PVNKODS, ADRESE, PILSETA, PASTINDEKS, VALSTS_KODS, "
                "SANEMPERSONA, TELEFONS, SUBSCRIBE_MAIL, KONTS, ISBANKA, LIGNR, FTP_TIPS, E_REKINI_MAIL) "
                "VALUES (:G, :R, :P, :A, :C, :I, :V, :S, :T, :M, :K, :B, :L, :F, :E) RETURNING ISN"),
            {{QStringLiteral("G"), k.nosaukums},
             {QStringLiteral("R"), k.regNr},
             {QStringLiteral("P"), k.pvnKods},
             {QStringLiteral("A"), k.adrese},
             {QStringLiteral("C"), k.pilseta},
             {QStringLiteral("I"), k.indekss},
             {QStringLiteral("V"), k.valsts},
             {QStringLiteral("S"), k.persona},
             {QStringLiteral("T"), k.telefons},
             {QStringLiteral("M"), k.epasts},
             {QStringLiteral("K"), k.konts},
             {QStringLiteral("B"), banka ? db::Value(banka) : db::Value()},
             {QStringLiteral("L"), k.ligums},
             {QStringLiteral("F"), k.ftpTips},
             {QStringLiteral("E"), k.eRekiniMail}});
    }

    // Returns the new waybill's key; klients must be a key that already exists in the client
    // table.
    int pavadzime(int klients, const EPavadzime& p) {
        // The head comes first because the lines store its key.
        const int isn = ievietot(
            QStringLiteral(
                "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, PZ_SERIJA, NR_PAVADZ, DATUMS, APM_LIDZ, "
                "PAVADZ_VAL, PVN_REVERSS, KOMENTARSFREE, BANK_NR, ISKLIENTREKVIZ, ISKLSTRV, CITAS_IZM) "
                "VALUES (:K, :N, :S, :NR, :D, :A, :V, :R, :KOM, :B, :KR, :SV, :C) RETURNING ISN"),
            {{QStringLiteral("K"), klients},
             {QStringLiteral("N"), p.nodala},
             {QStringLiteral("S"), p.serija},
             {QStringLiteral("NR"), p.numurs},
             {QStringLiteral("D"), p.datums},
             {QStringLiteral("A"), p.apmLidz.isValid() ? db::Value(p.apmLidz) : db::Value()},
             {QStringLiteral("V"), p.valuta},
             {QStringLiteral("R"), p.reverss},
             {QStringLiteral("KOM"), p.komentars},
             {QStringLiteral("B"), p.bankNr},
             {QStringLiteral("KR"), p.klientsRekviz},
             {QStringLiteral("SV"), p.strukturv ? db::Value(p.strukturv) : db::Value()},
             {QStringLiteral("C"), p.citas}});
        // Other costs belong to the net sum, so it starts from them and not from 0.
        double bez = p.citas, pvn = 0;
        for (const ERinda& r : p.rindas) {
            // A new article is inserted for every line, so two equal lines still refer to
            // different articles.
            const int prece = ievietot(
                QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, MERVIENIBA, VALSTS_KODS, NODOKLIS) "
                               "VALUES (:G, :A, :M, :V, :N) RETURNING ISN"),
                {{QStringLiteral("G"), r.prece},
                 {QStringLiteral("A"), r.artikuls},
                 {QStringLiteral("M"), r.mervieniba},
                 {QStringLiteral("V"), r.valsts},
                 {QStringLiteral("N"), r.nodoklis}});
            ievietot(QStringLiteral(
                         "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, "
                         "PVN_REVERSS, PRECKOMENT) VALUES (:P, :G, :C, :D, :N, :PC, :R, :K) RETURNING ISN"),
                     {{QStringLiteral("P"), isn},
                      {QStringLiteral("G"), prece},
                      {QStringLiteral("C"), r.cena},
                      {QStringLiteral("D"), r.daudzums},
                      {QStringLiteral("N"), r.nodoklis},
                      {QStringLiteral("PC"), r.piecenojums},
                      {QStringLiteral("R"), r.reverss},
                      {QStringLiteral("K"), r.komentars}});
            // The surcharge raises the price before the quantity is applied: a price of 10 with 5
            // % and a quantity of 2 gives 21.
            const double s = r.cena * (1 + r.piecenojums / 100) * r.daudzums;
            bez += s;
            if (!(r.reverss && p.reverss == QLatin1String("T"))) pvn += s * r.nodoklis / 100;
        }
        // Other costs are taxed at a fixed 21 %, whatever the rates of the lines and even under
        // reverse charge.
        pvn += p.citas * 0.21;
        // The limit of -0.5 separates the -1 marker from a real 0 without comparing doubles for
        // equality.
        const double b = p.bezPvn >= -0.5 ? p.bezPvn : std::round(bez * 100) / 100;
        const double v = p.pvn >= -0.5 ? p.pvn : std::round(pvn * 100) / 100;
        // Built from the two totals above after rounding or override, so a forced net sum also
        // changes the grand total. The default line gives 10 + 2.1 = 12.1.
        const double k = p.kop >= -0.5 ? p.kop : std::round((b + v) * 100) / 100;
        // The totals are written last, once every line has been added up.
        db::Query q(
            m_c, QStringLiteral("UPDATE O_PAVOUT SET BEZPVNSUMMA=:B, PVNSUMMA=:P, KOPSUMMA=:K WHERE ISN=:I"),
            &m_c.shared());
        q.setParam(u"B", b).setParam(u"P", v).setParam(u"K", k).setParam(u"I", isn);
        q.exec();
        return isn;
    }

    // The statement must return its key as the first column, as RETURNING ISN does: it is opened
    // like a select and that field is read as an int.
    int ievietot(const QString& sql, const db::Params& p) {
        db::Query q(m_c, sql, &m_c.shared());
        q.setParams(p);
        q.open();
        return q.field(0).asInt();
    }

private:
    db::Connection& m_c;
};

} // namespace testlib
