/*
 * Builds the rows of five retail-chain statements from sales waybills (O_PAVOUT) and return
 * waybills (O_ATGPAV), and saves them as semicolon-separated text. RakstitTiklaFailu gets all rows
 * from TiklaFailaRindas, which makes one Rakstitajs and picks the layout by the kind of file.
 * Lats, Baltstor and Aibe list the members from Biedri and take their sums from BiedraSummas,
 * while Elvi and Beta run statements of their own. All reads for one file share a read-only
 * snapshot, so its lines and totals come from the same state of the data.
 */
#include "reports/special-statistics/TikluFailiDati.h"

#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/office/CsvWriter.h"

#include <map>
#include <memory>

namespace {

QString TfDat(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Empty parts are kept, because they hold the columns in place: ";;PIELIKUMS Nr. 2" gives two
// empty cells and then the text, and a closing semicolon gives an empty last cell.
QStringList Lauki(const QString& rinda) {
    return rinda.split(QLatin1Char(';'));
}

// A member's sums over the period: turnover without VAT and the chain's percentages of it.
struct Summas {
    // kopsumma is the turnover with VAT and bonussAr the bonus share of it; the other shares are
    // taken from bezPvn. Beta leaves apjoma and pardVeic at zero, as its layout does not show
    // them.
    double bezPvn = 0, kopsumma = 0, apjoma = 0, pardVeic = 0, bonuss = 0, bonussAr = 0;
    void operator+=(const Summas& s) {
        bezPvn += s.bezPvn, kopsumma += s.kopsumma, apjoma += s.apjoma, pardVeic += s.pardVeic,
            bonuss += s.bonuss, bonussAr += s.bonussAr;
    }
};

// Keeps references to the connection and the request, so both must outlive the object. Queries run
// on m_tr and are local to the methods, which means they are gone before the destructor ends the
// transaction.
class Rakstitajs {
public:
    Rakstitajs(db::Connection& c, const TikluFailuPieprasijums& p, QStringList* vaicajumi)
        : m_c(c), m_p(p), m_tr(c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot)),
          m_vaicajumi(vaicajumi) {}
    // Nothing was written, so the commit only ends the snapshot. The test skips a transaction that
    // is no longer active.
    ~Rakstitajs() {
        if (m_tr && m_tr->active()) m_tr->commit();
    }

    QVector<QStringList> Elvi();
    QVector<QStringList> Lats();
    QVector<QStringList> Beta();
    QVector<QStringList> Baltstor();
    QVector<QStringList> Aibe();

private:
    // Rounding happens here, at printing, while totals add the unrounded values. Two lines of
    // 0.004 print as 0.00 each, yet their total of 0.008 prints as 0.01.
    QString Sk(double v) const { return core::formatFloat(u"0.00", v, m_p.atdalitajs); }
    // A stored value as its plain text; empty when there is none.
    QString Teksts(const db::Value& v) const {
        return v.isNull() ? QString() : core::shortestText(v.toDouble(), m_p.atdalitajs);
    }
    QString Periods(const QString& starp = QStringLiteral("-")) const {
        return TfDat(m_p.no) + starp + TfDat(m_p.lidz);
    }

    // The approval, chain and agent conditions on a select: the documents' header `galva` (empty: none,
    // so the agent is the client card's), the chain through the client or through the unit.
    // Rendered with parameters of `prefikss`, which the caller binds `visi` with: the two ways to a chain
    // in one statement name parameters of their own.
    QString Nosacijumi(const QString& galva, bool caurStrv, db::Condition& visi,
                       const QString& prefikss) const {
        // Only one chain condition is used, the unit's or the client's, together with the agents.
        // The column list translates the conditions' names into real columns, and ISAGENTS changes
        // with the header table.
        db::Condition c;
        c.add(caurStrv ? m_p.tikliStrv : m_p.tikliKlients);
        c.add(m_p.agenti);
        db::ColumnList k;
        k.add(QStringLiteral("N_KLIENT.ISTIKLS"), QStringLiteral("N_KLIENT.ISTIKLS"))
            .add(QStringLiteral("N_KL_STRV.ISTIKLS"), QStringLiteral("N_KL_STRV.ISTIKLS"))
            .add(QStringLiteral("ISAGENTS"), galva.isEmpty() ? QStringLiteral("N_KLIENT.ISKLAGENTS")
                                                             : galva + QStringLiteral(".ISAGENTS"));
        QString s;
        // The text begins with AND, so the statement must already have a WHERE; selects without a
        // filter of their own use "WHERE 1 = 1" for this. The condition is handed back even when
        // empty, so the caller can bind it without a test.
        if (!c.isEmpty()) s = QStringLiteral(" AND ") + c.sql(k, prefikss);
        visi = c;
        return s;
    }
    QString Apstiprinasana(const QString& galva) const {
        // Mode 1 keeps documents not marked 'T' and mode 2 only those marked; any other value adds
        // no filter. NULL is named separately because a comparison with it is never true in SQL.
        // The brackets keep the ORs from loosening the conditions before them.
        if (m_p.apstiprinasana == 1)
            return QStringLiteral(" AND (%1.NELEGALIZ != 'T' OR %1.NELEGALIZ IS NULL OR %1.NELEGALIZ='') ")
                .arg(galva);
        if (m_p.apstiprinasana == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(galva);
        return {};
    }
    // A statement of the run, noted for whoever asked for them.
    std::unique_ptr<db::Query> Jauns(const QString& sql) {
        if (m_vaicajumi) *m_vaicajumi << sql;
        return std::make_unique<db::Query>(m_c, sql, m_tr.get());
    }
    std::unique_ptr<db::Query> Vaicajums(const QString& sql, const db::Condition& c, bool periods) {
        // Returns the query already opened, so callers go straight to testing eof. `periods` must
        // be true exactly when the statement names :DAT_NO and :DAT_LIDZ. The condition is bound
        // without a prefix, so its text has to be rendered with the prefix bind then assumes.
        // Statements with two prefixes go through Jauns instead and are bound and opened by the
        // caller.
        auto q = Jauns(sql);
        if (periods) {
            q->setParam(u"DAT_NO", QDateTime(m_p.no, QTime(0, 0)));
            q->setParam(u"DAT_LIDZ", QDateTime(m_p.lidz, QTime(0, 0)));
        }
        c.bind(*q);
        q->open();
        return q;
    }
    // Every member's sums of the period, sales less returns, by the client (through its own chain) or
    // by the unit (through the unit's chain): one grouped read each way.
    std::map<qint64, Summas> BiedruSummas(bool caurStrv);
    // Flag 1 is a client listed through its own chain and flag 2 a unit listed through the unit's
    // chain. For flag 1 strvIsn is 0, so the flag decides which key finds the sums. The
    // percentages are kept as database values so that a missing one can still be told from zero.
    struct Biedrs {
        QString klients, regNr, ligNr;
        double apjoma = 0, pardVeic = 0, bonuss = 0;
        db::Value apjomaV, pardVeicV, bonussV;
        qint64 klientaIsn = 0, strvIsn = 0;
        int flag = 1;
    };
    std::vector<Biedrs> Biedri();
    Summas BiedraSummas(const Biedrs& b);

    db::Connection& m_c;
    const TikluFailuPieprasijums& m_p;
    std::unique_ptr<db::Transaction> m_tr;
    QStringList* m_vaicajumi;
    // Filled together on the first call of BiedraSummas. A separate flag marks them as read, since
    // an empty map is also a valid result.
    std::map<qint64, Summas> m_klientuSummas, m_strvSummas;
    bool m_summasLasitas = false;
};

// This layout grows sideways: there are four lines, and each row of the query adds three columns
// to the last three of them.
QVector<QStringList> Rakstitajs::Elvi() {
    // a row per client key, chain bonus and discount, through the client or through the unit
    QString sql;
    db::Condition ck, cs;
    // Odd flags reach the chain through the client and even ones through the unit; 1 and 2 read
    // sales, 3 and 4 returns. Flag 3, for example, reads returns through the client's chain. The
    // selects are not merged, so a client with both sales and returns gets separate columns for
    // them.
    for (int flag = 1; flag <= 4; ++flag) {
        const bool atgr = flag > 2, caurStrv = flag % 2 == 0;
        const QString g = atgr ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT");
        const QString zime = atgr ? QStringLiteral("*-1") : QString();
        if (flag > 1) sql += QStringLiteral(" UNION ALL ");
        // The sign is placed inside SUM, so a return of 80.00 comes out as -80.00. The flag is
        // filled in by a second arg call, after the table and the sign.
        sql += QStringLiteral(
                   "SELECT N_KLIENT.GNOS KLIENTS, N_KLIENT.ATLAIDE, N_TIKLS.BONUSS, "
                   "SUM(%1.BEZPVNSUMMA%2) BEZPVNSUMMA, SUM(%1.BEZPVNSUMMA*(N_TIKLS.BONUSS/100)%2) BONUS_SUM, "
                   "%3 FLAG, N_KLIENT.ISN ISKLIENT FROM %1 JOIN N_KLIENT ON %1.ISKLIENT = N_KLIENT.ISN ")
                   .arg(g, zime)
                   .arg(flag);
        sql += caurStrv ? QStringLiteral("JOIN N_KL_STRV ON %1.ISKLSTRV = N_KL_STRV.ISN "
                                         "JOIN N_TIKLS ON N_KL_STRV.ISTIKLS = N_TIKLS.ISN ")
                              .arg(g)
                        : QStringLiteral("JOIN N_TIKLS ON N_KLIENT.ISTIKLS = N_TIKLS.ISN ");
        sql += QStringLiteral("WHERE %1.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ").arg(g);
        sql += caurStrv ? Nosacijumi(g, true, cs, QStringLiteral("S"))
                        : Nosacijumi(g, false, ck, QStringLiteral("K"));
        sql += Apstiprinasana(g);
        sql += QStringLiteral(" GROUP BY N_TIKLS.BONUSS, N_KLIENT.ATLAIDE, N_KLIENT.GNOS, N_KLIENT.ISN");
    }
    // The positions stand for client name, bonus sum, client key and flag. They have to follow any
    // change in the select list.
    sql += QStringLiteral(" ORDER BY 1, 5, 7, 6");
    // the sales' and the returns' selects of one way name the same parameters
    auto q = Jauns(sql);
    q->setParam(u"DAT_NO", QDateTime(m_p.no, QTime(0, 0)));
    q->setParam(u"DAT_LIDZ", QDateTime(m_p.lidz, QTime(0, 0)));
    // Each way to the chain has its own prefix, matching the text rendered in the loop. With one
    // shared prefix, the client and unit conditions would claim the same parameter names.
    ck.bind(*q, QStringLiteral("K"));
    cs.bind(*q, QStringLiteral("S"));
    // Eight empty cells stand above the eight fixed columns. The name, heading and value lines
    // must stay equally long: two rows give 8 + 6 + 1 = 15 cells in each.
    QStringList nosaukumi{QString(), QString(), QString(), QString(),
                          QString(), QString(), QString(), QString()};
    QStringList virsraksts =
        Lauki(QStringLiteral("Menedžeris;Firmas nosaukums;Preču kategorijas;Brendi;"
                             "Mēnesis/Ceturksnis;Atlaide PPR;Dalījums partneriem%;Faktiskais bonuss"));
    QStringList vertibas;
    bool pirma = true;
    QStringList triji;
    for (q->open(); !q->eof(); q->next()) {
        // The fixed cells are filled once, from the first row, so the discount and bonus
        // percentages shown are those of the first client in the order above.
        if (pirma) {
            vertibas = {QString(),
                        m_p.firma,
                        QStringLiteral("nepārtika"),
                        QStringLiteral("kopējais"),
                        QStringLiteral("Mēnesis"),
                        Teksts(q->field(1).value()),
                        Teksts(q->field(2).value()),
                        Teksts(q->field(2).value())};
            pirma = false;
        }
        const QString k = q->field(0).asString();
        nosaukumi << k << k << k;
        virsraksts << QStringLiteral("Iepirkums EUR bez PVN") << QStringLiteral("Faktiskā Bonusa summa EUR")
                   << QStringLiteral("Dalījums partnerim EUR");
        const double bonuss = q->field(4).asDouble();
        triji << Sk(q->field(3).asDouble()) << Sk(bonuss) << Sk(bonuss);
    }
    // Without any rows the fixed cells are still written, with the three percentage cells empty,
    // so the file keeps its shape.
    if (pirma)
        vertibas = {QString(),
                    m_p.firma,
                    QStringLiteral("nepārtika"),
                    QStringLiteral("kopējais"),
                    QStringLiteral("Mēnesis"),
                    QString(),
                    QString(),
                    QString()};
    vertibas << triji;
    nosaukumi << QString();
    virsraksts << QString();
    vertibas << QString();
    return {{Periods()}, nosaukumi, virsraksts, vertibas};
}

// Reads sums for all clients or units that have a chain, without the chain selection. That
// selection is made in Biedri, so entries of other chains are simply never looked up. The agent
// filter does apply here, on the waybill's own agent.
std::map<qint64, Summas> Rakstitajs::BiedruSummas(bool caurStrv) {
    std::map<qint64, Summas> r;
    // Sales are read first, then returns with their sign turned, and both are added under one key.
    // Sales of 500.00 and returns of 80.00 leave 420.00, and a key with returns only ends up
    // negative.
    for (bool atgr : {false, true}) {
        const QString g = atgr ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT");
        const QString zime = atgr ? QStringLiteral("*-1") : QString();
        // grouped by the key as a value: the key's own index would walk every waybill in its order
        QString sql = QStringLiteral("SELECT %1.%3 + 0, SUM(%1.BEZPVNSUMMA%2), SUM(%1.KOPSUMMA%2), "
                                     "SUM(%1.BEZPVNSUMMA*(N_TIKLS.APJOMA_ATLAIDE/100)%2), "
                                     "SUM(%1.BEZPVNSUMMA*(N_TIKLS.PARD_VEICIN/100)%2), "
                                     "SUM(%1.BEZPVNSUMMA*(N_TIKLS.BONUSS/100)%2), "
                                     "SUM(%1.KOPSUMMA*(N_TIKLS.BONUSS/100)%2) FROM %1 ")
                          .arg(g, zime, caurStrv ? QStringLiteral("ISKLSTRV") : QStringLiteral("ISKLIENT"));
        sql += caurStrv ? QStringLiteral("JOIN N_KL_STRV ON %1.ISKLSTRV = N_KL_STRV.ISN "
                                         "JOIN N_TIKLS ON N_KL_STRV.ISTIKLS = N_TIKLS.ISN ")
                              .arg(g)
                        : QStringLiteral("JOIN N_KLIENT ON %1.ISKLIENT = N_KLIENT.ISN "
                                         "JOIN N_TIKLS ON N_KLIENT.ISTIKLS = N_TIKLS.ISN ")
                              .arg(g);
        sql += QStringLiteral("WHERE %1.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ").arg(g) + Apstiprinasana(g);
        // the agents of the waybills
        db::Condition c;
        c.add(m_p.agenti);
        db::ColumnList k;
        k.add(QStringLiteral("ISAGENTS"), g + QStringLiteral(".ISAGENTS"));
        if (!c.isEmpty()) sql += QStringLiteral(" AND ") + c.sql(k);
        sql += QStringLiteral(" GROUP BY 1");
        auto q = Vaicajums(sql, c, true);
        for (; !q->eof(); q->next()) {
            Summas s;
            s.bezPvn = q->field(1).asDouble();
            s.kopsumma = q->field(2).asDouble();
            s.apjoma = q->field(3).asDouble();
            s.pardVeic = q->field(4).asDouble();
            s.bonuss = q->field(5).asDouble();
            s.bonussAr = q->field(6).asDouble();
            r[q->field(0).asInt64()] += s;
        }
    }
    return r;
}

Summas Rakstitajs::BiedraSummas(const Biedrs& b) {
    // Both ways are read in full at the first member, which replaces a query per member by four
    // grouped reads. A member without documents in the period is not in the map and gets zeros.
    if (!m_summasLasitas) {
        m_klientuSummas = BiedruSummas(false);
        m_strvSummas = BiedruSummas(true);
        m_summasLasitas = true;
    }
    const std::map<qint64, Summas>& m = b.flag == 1 ? m_klientuSummas : m_strvSummas;
    const auto i = m.find(b.flag == 1 ? b.klientaIsn : b.strvIsn);
    return i != m.end() ? i->second : Summas{};
}

std::vector<Rakstitajs::Biedrs> Rakstitajs::Biedri() {
    // The members come from the cards, not from the waybills, so those without sales in the period
    // are listed too. Here the agent is the one on the client's card, as no document takes part.
    db::Condition ck, cs;
    const QString kl = Nosacijumi(QString(), false, ck, QStringLiteral("K")),
                  st = Nosacijumi(QString(), true, cs, QStringLiteral("S"));
    // Both halves of the union start with this same list, which keeps their columns aligned. The
    // fields are read by position further down, so a new column shifts both those indexes and the
    // ORDER BY numbers.
    const QString kolonnas = QStringLiteral("SELECT N_KLIENT.GNOS KLIENTS, N_TIKLS.LIG_NR, "
                                            "N_TIKLS.APJOMA_ATLAIDE, N_TIKLS.PARD_VEICIN, N_TIKLS.BONUSS, "
                                            "N_KLIENT.ISN ISKLIENT, N_KLIENT.REGNR, ");
    const QString sql =
        kolonnas +
        QStringLiteral(
            "1 FLAG, 0 ISKLSTRV FROM N_KLIENT JOIN N_TIKLS ON N_KLIENT.ISTIKLS = N_TIKLS.ISN WHERE 1 = 1") +
        kl + QStringLiteral(" UNION ALL ") + kolonnas +
        QStringLiteral("2 FLAG, N_KL_STRV.ISN ISKLSTRV FROM N_KL_STRV JOIN N_KLIENT ON N_KLIENT.ISN = "
                       "N_KL_STRV.ISKLIENT "
                       "JOIN N_TIKLS ON N_KL_STRV.ISTIKLS = N_TIKLS.ISN WHERE 1 = 1") +
        st + QStringLiteral(" ORDER BY 1, 6, 8, 9");
    auto q = Jauns(sql);
    ck.bind(*q, QStringLiteral("K"));
    cs.bind(*q, QStringLiteral("S"));
    std::vector<Biedrs> r;
    for (q->open(); !q->eof(); q->next()) {
        Biedrs b;
        b.klients = q->field(0).asString();
        b.ligNr = q->field(1).asString();
        b.apjomaV = q->field(2).value();
        b.pardVeicV = q->field(3).value();
        b.bonussV = q->field(4).value();
        b.klientaIsn = q->field(5).asInt64();
        b.regNr = q->field(6).asString();
        b.flag = q->field(7).asInt();
        b.strvIsn = q->field(8).asInt64();
        r.push_back(b);
    }
    return r;
}

QVector<QStringList> Rakstitajs::Lats() {
    QVector<QStringList> r;
    r << QStringList{QStringLiteral("Tirdzniecības tīkla LaTS piegādātājs: ") + m_p.firma}
      << QStringList{QStringLiteral("Pārskata periods : ") + Periods()}
      << Lauki(QStringLiteral(
             "Nr.;Uzņēmuma reģ. Nr.;Uzņēmuma nosaukums;Pārdotās zovade summa par kuru maksā apjoma "
             "atlaidi (EUR bez PVN) t.sk e-veikals;Pārdotās zovade summa par kuru nemaksā apjoma "
             "atlaidi (EUR bez PVN) ;Pasūtītās zovade summa caur e-veikalu (EUR bez PVN);Mainīgā "
             "apjoma atlaide (EUR bez PVN);"));
    Summas kopa;
    int n = 0;
    // Members are numbered from 1 in the order of Biedri, including those with zero sums. The two
    // e-shop and no-discount columns have no source here and are printed as a fixed 0.00, in the
    // total line as well.
    for (const Biedrs& b : Biedri()) {
        const Summas s = BiedraSummas(b);
        kopa += s;
        r << QStringList{QString::number(++n), b.regNr,  b.klients, Sk(s.bezPvn), Sk(0), Sk(0),
                         Sk(s.bonuss),         QString()};
    }
    r << QStringList{QString(),       QString(), QStringLiteral("KOPĀ (EUR bez PVN)"),
                     Sk(kopa.bezPvn), Sk(0),     Sk(0),
                     Sk(kopa.bonuss), QString()};
    return r;
}

QVector<QStringList> Rakstitajs::Baltstor() {
    // Kept in a variable because the contract number in the heading is taken from the first member
    // before the lines are written; with no members that cell stays empty.
    const std::vector<Biedrs> biedri = Biedri();
    QVector<QStringList> r;
    r << Lauki(QStringLiteral(";;PIELIKUMS Nr. 2"))
      << QStringList{QString(), QString(), QStringLiteral("Līgumam Nr."),
                     biedri.empty() ? QString() : biedri.front().ligNr}
      << QStringList{QString(), QString(), QStringLiteral("Piegādātāja kods:"), m_p.regNr}
      << QStringList{QString(), QString(), QStringLiteral("Piegādātājs:"), m_p.firma}
      << QStringList{QString(),     QString(), QStringLiteral("Periods:"),
                     TfDat(m_p.no), QString(), TfDat(m_p.lidz)}
      << Lauki(QStringLiteral(";"))
      << Lauki(QStringLiteral(
             "Nr.;Partnera kods;Partnera Nosaukums;Preču grupa;Skaits, gab;Piegādātāja Apgrozījums "
             "bez PVN (EUR);Preču apjoma atlaide (%);Preču apjoma atlaide Summa (EUR);Preču pārdošanas "
             "veicināšanas atlaide (%);Preču pārdošanas veicināšanas atlaide (EUR);Starpniecības "
             "atlidzība (%);Starpniecības atlidzība (EUR)"));
    Summas kopa;
    int n = 0;
    // The percentages come from the member's chain and the amounts from the period's sums. A
    // missing percentage is printed as 0.00. The total line leaves the percentage cells empty,
    // since percentages cannot be added up.
    for (const Biedrs& b : biedri) {
        const Summas s = BiedraSummas(b);
        kopa += s;
        r << QStringList{QString::number(++n),
                         b.regNr,
                         b.klients,
                         QStringLiteral("Visas pārējās zovade"),
                         QString(),
                         Sk(s.bezPvn),
                         Sk(b.apjomaV.isNull() ? 0 : b.apjomaV.toDouble()),
                         Sk(s.apjoma),
                         Sk(b.pardVeicV.isNull() ? 0 : b.pardVeicV.toDouble()),
                         Sk(s.pardVeic),
                         Sk(b.bonussV.isNull() ? 0 : b.bonussV.toDouble()),
                         Sk(s.bonuss),
                         QString()};
    }
    r << QStringList{QString(), QStringLiteral("Kopā:"), QString(), QString(),
                     QString(), Sk(kopa.bezPvn),         QString(), Sk(kopa.apjoma),
                     QString(), Sk(kopa.pardVeic),       QString(), Sk(kopa.bonuss)};
    return r;
}

QVector<QStringList> Rakstitajs::Aibe() {
    QString regNr, nos, adr;
    {
        // The supplier's name, address and registration number come from the first row of N_ISI,
        // not from the request as in the other layouts. With no row the three cells stay empty.
        auto q = Vaicajums(QStringLiteral("SELECT ISIREGNR, ISIORGNOS, ISIORGADR FROM N_ISI"), {}, false);
        if (!q->eof())
            regNr = q->field(0).asString(), nos = q->field(1).asString(), adr = q->field(2).asString();
    }
    QVector<QStringList> r;
    r << Lauki(QStringLiteral(";;;;Pielikums Nr. 04"))
      << Lauki(QStringLiteral(";;;;pie 20__. gada __. ____________ Sadarbības Līguma Nr. ____"))
      << QStringList{QString(), QString(), QStringLiteral("Periods:"), Periods()}
      << Lauki(QStringLiteral(";;;;Tirdzniecības tīkla 'AIBE' piegādātājs"))
      << QStringList{QString(), QString(), QStringLiteral("Uzņēmuma nosaukums:"), nos}
      << QStringList{QString(), QString(), QString(), adr}
      << QStringList{QString(), QString(), QString(), regNr}
      << Lauki(QStringLiteral(
             ";;;Tirdzniecības tīkla 'AIBE' piegādātāja pārskats par zovade pārdošanu katram tīkla "
             "dalībniekam, viņu samaksām"))
      << Lauki(
             QStringLiteral(";;;un AIBE pienākošās cenu atlaides daļa par katru tīkla dalībnieku atsevišķi"))
      << Lauki(QStringLiteral(
             ";Nr.;Uzņēmuma reģ. apl.Nr.;'AIBE' tīkla dalībnieka nosaukums;Nosūtītās zovade summa bez "
             "PVN;AIBE pienākošās cenu atlaides daļa no kopējās Līguma cenu atlaides, EUR;Dalībnieka "
             "kavētā maksājuma summa uz 01 datumu (>7 dienas );Dalībnieka vidējais pārsniegtais "
             "maksājuma termiņš dienās;Piezīmes"));
    Summas kopa;
    int n = 0;
    for (const Biedrs& b : Biedri()) {
        const Summas s = BiedraSummas(b);
        kopa += s;
        r << QStringList{QString(),    QString::number(++n), b.regNr,  b.klients,
                         Sk(s.bezPvn), Sk(s.bonuss),         QString()};
    }
    r << QStringList{QString(), QStringLiteral("Kopā:"), QString(),
                     QString(), Sk(kopa.bezPvn),         Sk(kopa.bonuss)};
    return r;
}

// Writes three sections one after another: all units with their sums, the sales waybills and the
// return waybills. Each section starts a new block, with its own heading and total, when the chain
// changes.
QVector<QStringList> Rakstitajs::Beta() {
    QVector<QStringList> r;
    db::Condition c;
    // Building this text also fills `c`, which the first section later binds to the same
    // statement.
    const QString vienibas =
        QStringLiteral(
            "SELECT N_TIKLS.GNOS TIKLS, N_KL_STRV.ISTIKLS, N_KL_STRV.ADRESE, N_KL_STRV.ISN ISKLSTRV "
            "FROM N_KL_STRV JOIN N_TIKLS ON N_KL_STRV.ISTIKLS = N_TIKLS.ISN "
            "LEFT JOIN N_KLIENT ON N_KLIENT.ISN = N_KL_STRV.ISKLIENT WHERE 1 = 1") +
        Nosacijumi(QString(), true, c, QStringLiteral("ATL")) +
        QStringLiteral(" ORDER BY N_TIKLS.GNOS, N_KL_STRV.ADRESE, N_KL_STRV.ISN");
    // each unit's sales and returns of the period, one grouped read each
    std::map<qint64, Summas> pardots, atgriezts;
    // Unlike in BiedruSummas the returns keep their sign and a map of their own, because the
    // layout shows sales and returns in separate columns and subtracts only for the bonus.
    for (bool atgr : {false, true}) {
        const QString g = atgr ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT");
        QString sql =
            QStringLiteral("SELECT %1.ISKLSTRV + 0, SUM(%1.BEZPVNSUMMA), SUM(%1.KOPSUMMA), "
                           "SUM(%1.BEZPVNSUMMA*(N_TIKLS.BONUSS/100)), SUM(%1.KOPSUMMA*(N_TIKLS.BONUSS/100)) "
                           "FROM %1 JOIN N_KL_STRV ON %1.ISKLSTRV = N_KL_STRV.ISN "
                           "JOIN N_TIKLS ON N_KL_STRV.ISTIKLS = N_TIKLS.ISN "
                           "WHERE %1.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")
                .arg(g) +
            Apstiprinasana(g);
        db::Condition ag;
        ag.add(m_p.agenti);
        db::ColumnList k;
        k.add(QStringLiteral("ISAGENTS"), g + QStringLiteral(".ISAGENTS"));
        if (!ag.isEmpty()) sql += QStringLiteral(" AND ") + ag.sql(k);
        sql += QStringLiteral(" GROUP BY 1");
        auto q = Vaicajums(sql, ag, true);
        for (; !q->eof(); q->next()) {
            Summas s;
            s.bezPvn = q->field(1).asDouble();
            s.kopsumma = q->field(2).asDouble();
            s.bonuss = q->field(3).asDouble();
            s.bonussAr = q->field(4).asDouble();
            (atgr ? atgriezts : pardots)[q->field(0).asInt64()] += s;
        }
    }
    // Uses find because the maps are read-only here; a unit without documents gets zeros and still
    // has its line.
    const auto summas = [](const std::map<qint64, Summas>& m, qint64 k) {
        const auto i = m.find(k);
        return i != m.end() ? i->second : Summas{};
    };

    const auto virsraksts = [&](const QString& tikls, const QStringList& galva) {
        r << QStringList{} << QStringList{QString(), tikls + QLatin1Char(' ') + Periods()};
        for (const QString& g : galva)
            r << Lauki(g);
    };
    // Writes a total line with two empty cells in front. `arNullem` adds two zero cells under the
    // client-data columns, which only the first section has.
    const auto beigas = [&](const std::vector<double>& s, bool arNullem) {
        QStringList l{QString(), QString()};
        for (double v : s)
            l << Sk(v);
        if (arNullem) l << Sk(0) << Sk(0);
        l << QString();
        r << l;
    };

    // section 1: the units with their sums
    {
        auto q = Vaicajums(vienibas, c, false);
        qint64 ieprieksejais = 0;
        std::vector<double> s(6, 0.0);
        bool bija = false;
        for (; !q->eof(); q->next()) {
            const qint64 tikls = q->field(1).asInt64();
            // The rows come sorted by chain name, so a new chain key ends the block: the old total
            // is written, then the new heading, and the sums start again from zero. `bija`
            // prevents a total before the first block.
            if (tikls != ieprieksejais) {
                if (bija) beigas(s, true);
                virsraksts(
                    q->field(0).asString(),
                    {QStringLiteral(
                         ";;Izrakstīts, EUR;;Atgriezts, EUR;;Bonuss;;Klienta dati;;Atgr.p/z datums;Piezīmes"),
                     QStringLiteral(";;ar PVN;bez PVN;ar PVN;bez PVN;ar PVN;bez PVN;ar PVN;bez PVN;")});
                ieprieksejais = tikls;
                s.assign(6, 0.0);
                bija = true;
            }
            const qint64 v = q->field(3).asInt64();
            const Summas p = summas(pardots, v), a = summas(atgriezts, v);
            // The order must match the heading: sales, returns and bonus, each with VAT and then
            // without. Sales of 121.00 and 100.00, returns of 24.20 and 20.00, and bonuses of 6.05
            // and 5.00 against 1.21 and 1.00 give 121.00, 100.00, 24.20, 20.00, 4.84, 4.00.
            const double f[6] = {p.kopsumma,         p.bezPvn, a.kopsumma, a.bezPvn, p.bonussAr - a.bonussAr,
                                 p.bonuss - a.bonuss};
            QStringList l{QString(), q->field(2).asString()};
            for (int i = 0; i < 6; ++i) {
                l << Sk(f[i]);
                s[size_t(i)] += f[i];
            }
            l << QString();
            r << l;
        }
        // The last block has no following chain to close it, so its total is written after the
        // loop. With no units at all this still writes one line of zeros.
        beigas(s, true);
    }
    // sections 2 and 3: the sales and the return waybills of those units
    for (bool atgr : {false, true}) {
        const QString g = atgr ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT");
        db::Condition wc;
        const QString sql =
            QStringLiteral("SELECT N_TIKLS.GNOS TIKLS, N_KL_STRV.ISTIKLS, N_KL_STRV.ADRESE, "
                           "N_KL_STRV.ISN ISKLSTRV, %1.NR_PAVADZ, %1.KOPSUMMA, %1.BEZPVNSUMMA "
                           "FROM %1 JOIN N_KL_STRV ON %1.ISKLSTRV = N_KL_STRV.ISN "
                           "JOIN N_TIKLS ON N_KL_STRV.ISTIKLS = N_TIKLS.ISN "
                           "WHERE %1.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")
                .arg(g) +
            Nosacijumi(g, true, wc, QStringLiteral("ATL")) + Apstiprinasana(g) +
            QStringLiteral(" ORDER BY N_TIKLS.GNOS, N_KL_STRV.ADRESE, %1.NR_PAVADZ, %1.ISN").arg(g);
        auto q = Vaicajums(sql, wc, true);
        qint64 ieprieksejais = 0;
        std::vector<double> s(2, 0.0);
        bool bija = false;
        for (; !q->eof(); q->next()) {
            const qint64 tikls = q->field(1).asInt64();
            if (tikls != ieprieksejais) {
                if (bija) beigas(s, false);
                virsraksts(q->field(0).asString(),
                           {atgr ? QStringLiteral(";Atgriezts, Pz") : QStringLiteral(";Izrakstīts, Pz"),
                            QStringLiteral(";Nr.;summa, EUR (ar PVN);summa, EUR (bez PVN); adrese;")});
                ieprieksejais = tikls;
                s.assign(2, 0.0);
                bija = true;
            }
            const double ar = q->field(5).asDouble(), bez = q->field(6).asDouble();
            s[0] += ar;
            s[1] += bez;
            r << QStringList{QString(), q->field(4).asString(), Sk(ar), Sk(bez), q->field(2).asString()};
        }
        beigas(s, false);
    }
    return r;
}

} // namespace

QString TiklaFailaVards(TiklaFails f) {
    // The enum's value is the index, so the names must stay in the enum's order. A kind added
    // without a name here would leave a null pointer in the array.
    static const char* const vardi[TikluFailuSkaits] = {"ElviTikls.CSV", "LATSTikls.CSV", "BETATikls.CSV",
                                                        "BALTSTORTikls.CSV", "AIBETikls.CSV"};
    return QString::fromLatin1(vardi[int(f)]);
}

QVector<QStringList> TiklaFailaRindas(db::Connection& c, TiklaFails f, const TikluFailuPieprasijums& p,
                                      QStringList* vaicajumi) {
    // The writer lives for this one call, so its cached sums and its snapshot never serve a second
    // file. The rows are returned as plain text and need no database afterwards.
    Rakstitajs r(c, p, vaicajumi);
    switch (f) {
    case TiklaFails::Elvi:
        return r.Elvi();
    case TiklaFails::Lats:
        return r.Lats();
    case TiklaFails::Beta:
        return r.Beta();
    case TiklaFails::Baltstor:
        return r.Baltstor();
    case TiklaFails::Aibe:
        return r.Aibe();
    }
    // Reached only for a value outside the enum, and gives no rows.
    return {};
}

QString RakstitTiklaFailu(db::Connection& c, TiklaFails f, const TikluFailuPieprasijums& p) {
    // All rows are read before anything is saved, so a failing query throws before the target file
    // is touched.
    const QVector<QStringList> rindas = TiklaFailaRindas(c, f, p);
    // Code page 1257 is the Baltic Windows encoding and holds the Latvian letters used in the
    // headings.
    office::CsvWriter w(QLatin1Char(';'), office::TextEncoding::Cp1257, office::CsvQuoting::Plain);
    for (const QStringList& r : rindas)
        w.addLine(r);
    const QString cels = DokumentuIzvade::PilnsCels(TiklaFailaVards(f));
    QString kluda;
    // A failed save becomes an exception with the writer's message, so a returned path means that
    // the file was written.
    if (!w.save(cels, &kluda)) throw core::Error(kluda);
    return cels;
}
