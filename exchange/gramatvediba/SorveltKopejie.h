#pragma once
// What the Sorvelt steps share beyond the row writer: the selection of a step's documents, the marks,
// the joins of a document's header and the building of one row. For the steps' own files only.
#include "exchange/gramatvediba/SorveltSoli.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace sorvelt {

inline double r2(double v) {
    return core::roundMoney(v);
}
// A document's own account pair counts when both texts hold more than blanks.
inline bool IrPaaris(const QString& d, const QString& k) {
    return !d.trimmed().isEmpty() && !k.trimmed().isEmpty();
}

// The client's, bank's and department's columns of a document row, over the joins of DokumentaNo.
inline constexpr const char* KlientaKolonnas =
    "N_KLIENT.GNOS AS KLIENTS, N_KLIENT.KONTS, N_KLIENT.IDKODS AS KODS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, "
    "N_KLIENT.ADRESE, N_BANKA.GNOS AS BANKA, N_BANKA.KODS AS BANKKODS, N_DEPART.KODS AS NODKODS";

// A step's documents: the header select with its own conditions and the selection's, the period bound.
struct Atlase {
    QString kur; // the WHERE clause, selection included
    db::Condition nos;
    db::ColumnList kolonnas;

    void bind(db::Query& q, const SorveltKonteksts& k) const {
        q.setParam(u"DAT_NO", k.no);
        q.setParam(u"DAT_LIDZ", k.lidz);
        nos.bind(q);
    }
};

inline Atlase DokumentuAtlase(const char* tabula, const QString& savi, const db::Condition& agenti,
                       const SorveltKonteksts& k) {
    const QString t = QString::fromLatin1(tabula);
    Atlase a;
    a.nos.add(k.atlase.nodalas).add(k.atlase.klienti).add(k.atlase.klGrupas).add(agenti);
    a.kolonnas.add(QStringLiteral("ISNODALA"), t + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), t + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(t + QStringLiteral(".ISAGENTS"), t + QStringLiteral(".ISAGENTS"));
    a.kur = QStringLiteral(" WHERE ") + savi + a.nos.andSql(a.kolonnas);
    return a;
}

// The marks of the documents written, set in blocks of keys as they gather (all in the run's one
// transaction, so nothing is seen before it is kept); pabeigt() sets the last block.
class Atzime {
public:
    Atzime(db::Connection& c, const char* tabula)
        : m_q(c, QStringLiteral("UPDATE %1 SET QUIVO_EXPORT = 'T' WHERE ISN IN (%2)")
                     .arg(QLatin1String(tabula), db::boundKeysSql(db::KeyBlock))) {}
    void operator()(int isn) {
        m_atslegas << isn;
        if (m_atslegas.size() == db::KeyBlock) pabeigt();
    }
    void pabeigt() {
        if (m_atslegas.isEmpty()) return;
        db::bindKeys(m_q, m_atslegas, 0, m_atslegas.size());
        m_q.exec();
        m_atslegas.clear();
    }

private:
    db::Query m_q;
    QList<int> m_atslegas;
};

// The client, department and bank of a document's header, joined for its step's query.
inline QString DokumentaNo(const char* tabula) {
    return QStringLiteral(
               " FROM %1 JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT JOIN N_DEPART ON N_DEPART.ISN "
               "= %1.ISNODALA LEFT JOIN N_BANKA ON N_BANKA.ISN = N_KLIENT.ISBANKA")
        .arg(QLatin1String(tabula));
}

// One row: the common columns, then what the step sets, then the append.
struct Ieraksts {
    SorveltLapa& l;
    Ieraksts(SorveltLapa& lapa, const QuivoKopejie& kop, const KontuRinda* konti, QuivoVeids v) : l(lapa) {
        QuivoRinda(l, kop, konti, v);
    }
    Ieraksts& konti(const QString& d, const QString& k) {
        l.Teksts("Debets", d);
        l.Teksts("Kredits", k);
        return *this;
    }
    Ieraksts& summa(double s) {
        l.Skaitlis("Summa", s);
        return *this;
    }
    Ieraksts& likme(double p) {
        l.Skaitlis("PVN_LIKME", p);
        return *this;
    }
    Ieraksts& valuta(const QString& v, double kurss) {
        l.Teksts("Valuta", v);
        l.Skaitlis("Val_kurss", kurss);
        return *this;
    }
    void ievietot() { l.Ievietot(); }
};


} // namespace sorvelt
