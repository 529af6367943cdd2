/*
 * Sums the VAT of a waybill's lines by groups of rates and builds its posting texts for goods and
 * VAT. The mode overload gets the 5% VAT from LikmjuPvn, itself a one-group call of
 * LikmjuPvnGrupas, and hands it to the pair overload, which chooses the accounts. The queries here
 * run in the connection's shared() transaction.
 */
#include "common/output/Kontejumi.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include <QStringList>

QString KontejumaTeksts(const QString& debets, const QString& kredits) {
    if (debets.trimmed().isEmpty() && kredits.trimmed().isEmpty()) return {};
    return QStringLiteral("D-") + debets + QStringLiteral(" K-") + kredits;
}

double LikmjuPvn(db::Connection& c, int pavadzime, std::initializer_list<int> likmes) {
    return LikmjuPvnGrupas(c, pavadzime, {std::vector<int>(likmes)}).front();
}

// Each group becomes one SUM column, S0, S1 and so on, so the results keep the order of `grupas`.
// Neither the list nor a group may be empty, since both are joined straight into the SQL.
std::vector<double> LikmjuPvnGrupas(db::Connection& c, int pavadzime,
                                    const std::vector<std::vector<int>>& grupas) {
    QStringList summas;
    for (const std::vector<int>& likmes : grupas) {
        QStringList l;
        for (int likme : likmes)
            l << QString::number(likme);
        // CASE has no ELSE, so lines at other rates give NULL, which SUM skips. A line with price
        // 10, quantity 2, PIECENOJ -10 and NODOKLIS 21 adds 10*2*0.9*0.21 = 3.78.
        summas << QStringLiteral(
                      "SUM(CASE WHEN NODOKLIS IN (%1) THEN "
                      "CENA*DAUDZUMS*(1+COALESCE(PIECENOJ,0)/100)*(COALESCE(NODOKLIS,0)/100) END) S%2")
                      .arg(l.join(QLatin1Char(',')))
                      .arg(summas.size());
    }
    db::Query q(c, QStringLiteral("SELECT %1 FROM O_PRCOUT WHERE ISPAVOUT = :ISN").arg(summas.join(u", ")),
                &c.shared());
    q.setParam(u"ISN", pavadzime);
    q.open();
    std::vector<double> r;
    for (qsizetype i = 0; i < summas.size(); ++i)
        r.push_back(q.eof() ? 0.0 : q.field(QStringLiteral("S%1").arg(i)).asDouble());
    return r;
}

QString IzrakstisanasKontejumi(db::Connection& c, int rezims, int pavadzime) {
    const auto [preces, pvn] = IzrakstisanasKontejumi(c, pavadzime, LikmjuPvn(c, pavadzime, {5}));
    return rezims == 1 ? preces : pvn;
}

std::pair<QString, QString> IzrakstisanasKontejumi(db::Connection& c, int pavadzime, double pvn5Summa) {
    db::Transaction* tr = &c.shared();
    // Rounded because it is compared with PVNSUMMA below: 4.996 against a stored 5.00 would
    // otherwise look like VAT at another rate too.
    const double pvn5 = core::roundMoney(pvn5Summa);
    db::Query pz(
        c,
        QStringLiteral("SELECT ISNODALA, PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED, PVNSUMMA, VAL_KURSS "
                       "FROM O_PAVOUT WHERE ISN=:ISN"),
        tr);
    pz.setParam(u"ISN", pavadzime);
    pz.open();
    if (pz.eof()) return {};
    auto p = [&](const char* n) { return pz.field(QString::fromLatin1(n)).asString(); };
    // One blank account is enough to leave the waybill's own accounts aside, the filled ones
    // included, and take both texts from O_IZRKONTI.
    if (!p("PREC_KRED").isEmpty() && !p("PREC_DEB").isEmpty() && !p("PRPVN_DEB").isEmpty() &&
        !p("PRPVN_KRED").isEmpty())
        return {KontejumaTeksts(p("PREC_DEB"), p("PREC_KRED")), KontejumaTeksts(p("PRPVN_DEB"), p("PRPVN_KRED"))};
    // Only the first row is read, so the ORDER BY decides: the department's own row comes first,
    // then the lowest ISN.
    db::Query k(
        c,
        QStringLiteral("SELECT * FROM O_IZRKONTI WHERE VISAS_NODALAS='T' OR ISNODALA=:NOD ORDER BY CASE WHEN "
                       "ISNODALA=:NOD THEN 0 ELSE 1 END, ISN"),
        tr);
    k.setParam(u"NOD", pz.field(u"ISNODALA").asInt());
    k.open();
    // No row or no such column gives an empty account, so the marks "D-" and " K-" are still
    // printed.
    auto a = [&](const char* n) {
        const QString col = QString::fromLatin1(n);
        return k.eof() || k.fieldIndex(col) < 0 ? QString() : k.field(col).asString();
    };
    const double pvn = pz.field(u"PVNSUMMA").asDouble();
    auto teksts = [&](bool preces) {
        QString t;
        // VAT above the 5% part means other rates are present. With PVNSUMMA 26 and pvn5 5 the
        // text gets the PARD_18 debit and credit, then a second " K-" for the 5% part.
        if (pvn > pvn5)
            t = QStringLiteral("D-") + a("PARD_18_D") + QStringLiteral(" K-") +
                a(preces ? "PARD_18_K" : "PARD_18_PVN");
        if (pvn5 != 0) {
            // The debit is written only when no earlier part has put one in, so a text holds a
            // single "D-" however many credits follow.
            if (t.isEmpty()) t = QStringLiteral(" D-") + a("PARD_5_D");
            t += QStringLiteral(" K-") + a(preces ? "PARD_5_K" : "PARD_5_PVN");
        }
        // Only the goods text has a zero-VAT part; with no VAT at all the VAT text stays empty. A
        // rate of 0 or 1 selects the local accounts, any other the PARDVAL ones.
        if (preces && pvn == 0) {
            const double kurss = pz.field(u"VAL_KURSS").asDouble();
            const bool vietejais = kurss == 0 || kurss == 1;
            if (t.isEmpty()) t = QStringLiteral(" D-") + a(vietejais ? "PARD_0_D" : "PARDVAL_0_D");
            t += QStringLiteral(" K-") + a(vietejais ? "PARD_0_K" : "PARDVAL_0_K");
        }
        return t;
    };
    return {teksts(true), teksts(false)};
}
