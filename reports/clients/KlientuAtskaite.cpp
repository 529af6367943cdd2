/*
 * Builds the SQL of the client settlement reports from pieces, binds its values, and orders and
 * filters the rows that come back. The pieces read the conditions and options at the moment they
 * are built, so those must be set first; Un gathers the bound values in m_parametri on the way,
 * and Parametri hands them over once m_sql is complete. Summas supplies sums per client,
 * NorekinaLauki turns them into balances and AtlikumiSadaliti splits these into debt and
 * overpayment. DrukatNorekinaRindu then decides which rows reach the table.
 */
#include "reports/clients/KlientuAtskaite.h"

#include "reports/clients/KlientuIzkartojums.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

TKlientuAtskaite::TKlientuAtskaite(db::Connection& db, const QString& name, const QString& caption)
    : TPrAtskaite(db, name, caption) {}

void TKlientuAtskaite::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("KlAgentuWhere"))
        KlAgentuWhere = nosacijums;
    else if (loceklis == QLatin1String("KlientuIsnWhere"))
        KlientuIsnWhere = nosacijums;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

bool TKlientuAtskaite::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("TikaiApstiprinatas"))
        TikaiApstiprinatas = v.toBool();
    else if (n == QLatin1String("AgentiNoKartinas"))
        AgentiNoKartinas = v.toBool();
    else if (n == QLatin1String("TikaiBezOperacijam"))
        TikaiBezOperacijam = v.toBool();
    else
        return false;
    return true;
}

// A date is bound only when the finished text names it, so m_sql has to be assigned before this
// runs.
void TKlientuAtskaite::Parametri() {
    // a form of one day has no start
    if (m_sql.contains(QLatin1String(":DATNO")))
        ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    // The start of the last day is bound; Summas adds one day, so with 31.03. everything before
    // 01.04. 00:00 counts, whatever its hour.
    if (m_sql.contains(QLatin1String(":DATLIDZ")))
        ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// The text opens with AND, so it has to follow a condition already in the WHERE. Null pointers are
// passed over, and with nothing selected the result is empty and can still be appended.
QString TKlientuAtskaite::Un(std::initializer_list<const db::Condition*> nosacijumi,
                             const db::ColumnList& kolonnas) {
    db::Condition visi;
    for (const db::Condition* n : nosacijumi)
        if (n) visi.add(*n);
    if (visi.isEmpty()) return {};
    // each place of the statement binds its own values
    const QString prefikss = QStringLiteral("K%1_").arg(++m_prefikss);
    // The first non-empty call names its values with K1_, the next with K2_, so NodaluWhere used
    // in four subqueries does not overwrite its own values. params and andSql need the same
    // prefix, or the text would name values that are not bound.
    const db::Params vertibas = visi.params(prefikss);
    for (const auto& [nosaukums, vertiba] : vertibas.items())
        m_parametri.set(nosaukums, vertiba);
    return visi.andSql(kolonnas, prefikss);
}

QString TKlientuAtskaite::KlientaNosacijumi(const QString& k) {
    db::ColumnList kol;
    kol.add(QStringLiteral("N_KLIENT.ISN"), k + QStringLiteral(".ISN"))
        .add(QStringLiteral("ISKLIENT"), k + QStringLiteral(".ISN"))
        .add(QStringLiteral("ISKLGRUPA"), k + QStringLiteral(".ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), k + QStringLiteral(".ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), k + QStringLiteral(".ISKLAGENTS"));
    // DokumentaNosacijumi drops AgentuWhere on the same flag, so the agents are matched either on
    // the card or on the documents; the two tests have to stay in step.
    if (AgentiNoKartinas) return Un({&KlAgentuWhere, &KlientuWhere, &KlGrupuWhere}, kol);
    return Un({&KlientuWhere, &KlGrupuWhere}, kol);
}

QString TKlientuAtskaite::DokumentaNosacijumi(const QString& d) {
    db::ColumnList kol;
    kol.add(QStringLiteral("ISNODALA"), d + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISAGENTS"), d + QStringLiteral(".ISAGENTS"));
    if (AgentiNoKartinas) return Un({&NodaluWhere}, kol);
    return Un({&NodaluWhere, &AgentuWhere}, kol);
}

// One EXISTS per table, joined by OR inside brackets, so that a caller can put AND in front
// without changing the meaning. One early document in one table is enough.
QString TKlientuAtskaite::IrDokumentiPirms(const std::function<QString(const QString&)>& apstiprinasana) {
    QStringList pirms;
    const std::pair<const char*, const char*> tabulas[] = {{"O_PAVADZ", "DAT_SANEM"},
                                                           {"O_PAVOUT", "DATUMS"},
                                                           {"O_ATGPAV", "DATUMS"},
                                                           {"O_APMAKS", "APMAKS_DAT"}};
    for (const auto& [tabula, datums] : tabulas) {
        db::ColumnList kol;
        kol.add(QStringLiteral("ISNODALA"), QStringLiteral("D.ISNODALA"));
        pirms << QStringLiteral(
                     "EXISTS (SELECT 1 FROM %1 D WHERE D.ISKLIENT = N_KLIENT.ISN AND D.%2 + 0 < :DATNO")
                         .arg(QLatin1String(tabula), QLatin1String(datums)) +
                     apstiprinasana(QStringLiteral("D")) + Un({&NodaluWhere}, kol) + QLatin1Char(')');
    }
    return QLatin1Char('(') + pirms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString TKlientuAtskaite::Apstiprinatas(const QString& d) const {
    if (!TikaiApstiprinatas) return {};
    // NULL <> 'T' is unknown in SQL, so without the IS NULL half a document with an empty
    // NELEGALIZ would be lost.
    return QStringLiteral(" AND (%1.NELEGALIZ IS NULL OR %1.NELEGALIZ <> 'T')").arg(d);
}

void TKlientuAtskaite::TuksMazs(rep::Element* e, double robeza) {
    // Judges the text as laid out, with comma or dot. At the limit 0.01 a text 0,00 is cleared and
    // -0.01 stays; text that is no number stays too.
    e->onPrint = [robeza](QString& t) {
        bool ok = false;
        const double v = QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && std::abs(v) < robeza) t.clear();
    };
}

// Each client's documents are reached through the client's index alone: the dates are not offered as an
// index (their "+ 0"), since a range of them over all history, joined per client, would be read once per
// client.
QString TKlientuAtskaite::Summas(const Summesana& s) {
    QString sql = QStringLiteral(" LEFT JOIN (SELECT D.ISKLIENT");
    for (const auto& [vards, izteiksme] : s.summas) {
        // Each document adds to one of the two sums: with DATNO 01.02. a payment of 31.01. goes to
        // BANKA_P and one of 01.02. to BANKA, all in one pass over the table.
        if (s.sadalit)
            sql += QStringLiteral(", SUM(CASE WHEN D.%1 < :DATNO THEN %2 ELSE 0 END) %3_P"
                                  ", SUM(CASE WHEN D.%1 >= :DATNO THEN %2 ELSE 0 END) %3")
                       .arg(s.datums, izteiksme, vards);
        else
            sql += QStringLiteral(", SUM(%1) %2").arg(izteiksme, vards);
    }
    // The opening date is compared strictly, so a document of exactly that moment stays out.
    // pievienot comes after D and K and may refer to both; klientuFiltrs has to bring its own
    // leading AND. The cast gives the parameter a type, so + 1 means a day.
    sql += QStringLiteral(" FROM %1 D JOIN N_KLIENT K ON K.ISN = D.ISKLIENT").arg(s.tabula) + s.pievienot +
           QStringLiteral(
               " WHERE D.%1 + 0 > COALESCE(K.SAKATLDAT, %2) AND D.%1 + 0 < CAST(:DATLIDZ AS TIMESTAMP) + 1")
               .arg(s.datums, NullesDatums) +
           s.klientuFiltrs + Apstiprinatas(QStringLiteral("D")) + DokumentaNosacijumi(QStringLiteral("D")) +
           QStringLiteral(" GROUP BY D.ISKLIENT) %1 ON %1.ISKLIENT = N_KLIENT.ISN").arg(s.alias);
    return sql;
}

// The cases exclude each other and leave none out: 0 or NULL is BANKA, 1 is KASE, 2 for instance
// is CITS, so each payment counts once. sadalit keeps its default of true, which NorekinaLauki
// needs for the _P sums.
TKlientuAtskaite::Summesana TKlientuAtskaite::ApmaksasPaVeidiem(const QString& klientuFiltrs) const {
    const QString apmaksa = QStringLiteral("COALESCE(D.APMAKS_SUM, 0) + COALESCE(D.PARPALIKUM, 0)");
    return {QStringLiteral("AP"),
            QStringLiteral("O_APMAKS"),
            QStringLiteral("APMAKS_DAT"),
            {{QStringLiteral("BANKA"),
              QStringLiteral("CASE WHEN COALESCE(AK.BANKAKASECITS, 0) = 0 THEN %1 ELSE 0 END").arg(apmaksa)},
             {QStringLiteral("KASE"),
              QStringLiteral("CASE WHEN AK.BANKAKASECITS = 1 THEN %1 ELSE 0 END").arg(apmaksa)},
             {QStringLiteral("CITS"),
              QStringLiteral("CASE WHEN COALESCE(AK.BANKAKASECITS, 0) NOT IN (0, 1) THEN %1 ELSE 0 END")
                  .arg(apmaksa)}},
            QStringLiteral(" LEFT JOIN O_APMKONTI AK ON AK.ISN = D.ISAPMAKSVEIDS"),
            klientuFiltrs};
}

QString TKlientuAtskaite::NorekinaLauki() {
    // The card's sum counts when dated before DATNO, then earlier sales are added and earlier
    // payments and returns taken off: 100 + 50 - 30 - 5 gives 115. The COALESCE calls are needed
    // because Summas joins with LEFT JOIN and a client without documents has NULL sums.
    return QStringLiteral("CAST(CASE WHEN COALESCE(N_KLIENT.SAKATLDAT, %1) < :DATNO "
                          "THEN COALESCE(N_KLIENT.SAKATLSUM, 0) ELSE 0 END + COALESCE(PZ.KOPSUMMA_P, 0) - "
                          "COALESCE(AP.BANKA_P, 0) - COALESCE(AP.KASE_P, 0) - COALESCE(AP.CITS_P, 0) - "
                          "COALESCE(AG.KOPSUMMA_P, 0) AS DOUBLE PRECISION) SAK_ATLIK, "
                          "CAST(COALESCE(PZ.KOPSUMMA, 0) AS DOUBLE PRECISION) SANEMTSARPVN, "
                          "CAST(COALESCE(PZ.PVNSUMMA, 0) AS DOUBLE PRECISION) SANEMTSPVN, "
                          "CAST(COALESCE(PZ.BEZPVNSUMMA, 0) AS DOUBLE PRECISION) SUMMABEZPVN, "
                          "CAST(COALESCE(AP.BANKA, 0) AS DOUBLE PRECISION) BANKA, "
                          "CAST(COALESCE(AP.KASE, 0) AS DOUBLE PRECISION) KASE, "
                          "CAST(COALESCE(AP.CITS, 0) AS DOUBLE PRECISION) CITS, "
                          "CAST(COALESCE(AP.BANKA, 0) + COALESCE(AP.KASE, 0) + COALESCE(AP.CITS, 0) "
                          "AS DOUBLE PRECISION) KOPAPMAKSA, "
                          "CAST(COALESCE(AG.KOPSUMMA, 0) AS DOUBLE PRECISION) ATGR")
        .arg(NullesDatums);
}

QString TKlientuAtskaite::AtlikumiSadaliti(const QString& x, const QString& sak, const QString& beigas,
                                           const QString& arX, const QString& arY) {
    const QString papX = arX.isEmpty() ? QString() : QStringLiteral(", ") + arX;
    const QString papY = arY.isEmpty() ? QString() : QStringLiteral(", ") + arY;
    // A column's alias cannot be used in the SELECT that defines it, so the inner level names
    // BEIGUATLIKUMS and the outer one splits it. A CASE without ELSE gives NULL: -20 fills only
    // SAKATLPARMAKSA, and 0 is a debt of 0. x is added after arg, so a % inside it is left alone.
    return QStringLiteral("SELECT Y.*, CASE WHEN Y.%1 >= 0 THEN Y.%1 END SAKATLPARADS, "
                          "CASE WHEN Y.%1 < 0 THEN Y.%1 END SAKATLPARMAKSA, "
                          "CASE WHEN Y.BEIGUATLIKUMS >= 0 THEN Y.BEIGUATLIKUMS END BEIGATLPARADS, "
                          "CASE WHEN Y.BEIGUATLIKUMS < 0 THEN Y.BEIGUATLIKUMS END BEIGATLPARMAKSA%2 FROM "
                          "(SELECT X.*, %3 BEIGUATLIKUMS%4 FROM (")
               .arg(sak, papY, beigas, papX) +
           x + QStringLiteral(") X) Y");
}

// The order of calls is the layout from left to right: virs comes before the columns it spans,
// kopsumma after the two debt columns whose places it looks up.
void TKlientuAtskaite::NorekinaKolonnas(KlientuTabula& t, rep::Band* rinda, const char* klientaVirs,
                                        const char* klientaLauks, const char* sakVirs, const char* sak,
                                        const char* beiguVirs) {
    // Read when the line prints, so DrukatNorekinaRindu has to have raised RindasNr for the row by
    // then.
    t.numurs([this] { return RindasNr; });
    t.kolonna(klientaVirs, klientaLauks, 50, false, true);
    t.virs(sakVirs, 2);
    t.kolonna("Parāds", "SAKATLPARADS", 17);
    t.kolonna("Pārmaksa", "SAKATLPARMAKSA", 17);
    t.kolonna("Pārdotā prece ar PVN", "SANEMTSARPVN", 17);
    t.kolonna("Tajā skaitā PVN", "SANEMTSPVN", 16);
    t.kolonna("Zovade summa bez PVN", "SUMMABEZPVN", 17);
    t.virs("APMAKSĀTS", 4);
    t.kolonna("Banka", "BANKA", 16);
    t.kolonna("Kase", "KASE", 16);
    t.kolonna("Cits veids", "CITS", 16);
    t.kolonna("Kopā", "KOPAPMAKSA", 16);
    t.kolonna("Atgrieztā prece ar PVN", "ATGR", 17);
    t.virs(beiguVirs, 2);
    t.kolonna("Parāds", "BEIGATLPARADS", 17);
    t.kolonna("Pārmaksa", "BEIGATLPARMAKSA", 17);
    // kolonna names each detail element after its field, so this has to follow those calls. Only
    // the printed text is emptied; the sums are bound to the fields.
    for (const char* l : {"SAKATLPARADS", "SAKATLPARMAKSA", "BEIGATLPARADS", "BEIGATLPARMAKSA"})
        TuksMazs(rinda->element(QString::fromLatin1(l)));
    // A debt of 100 and an overpayment of -20 show as 100 and -20 on the first line and as the
    // signed 80 below.
    t.kopsumma("Kopējā summa", sak, "SAKATLPARADS", "BEIGUATLIKUMS", "BEIGATLPARADS");
}

bool TKlientuAtskaite::DrukatNorekinaRindu(const char* sak, bool bezOperacijam) {
    const auto v = [this](const char* f) { return ReportSQL.field(QString::fromLatin1(f)).asDouble(); };
    const double apm = v("KOPAPMAKSA"), sakAtl = v(sak), pard = v("SANEMTSARPVN"), atgr = v("ATGR");
    if (bezOperacijam && (apm != 0 || pard != 0 || atgr != 0)) return false;
    // All four have to be tiny: sales of 100 paid in full print although the balance did not move,
    // and so does an old balance of 50 without documents.
    if (std::abs(apm) < 0.009 && std::abs(sakAtl) < 0.009 && std::abs(pard) < 0.009 && std::abs(atgr) < 0.009)
        return false;
    ++RindasNr;
    return true;
}

// Values become numeric keys first, so the sort compares numbers alone. Only rows already fetched
// take part.
void TKlientuAtskaite::KartotRindas(db::DataSet& ds, const std::vector<int>& kolonnas) {
    const int n = ds.fetchedCount();
    // each column as one key per row that orders as its values do, an empty value below every other:
    // a text its place among the column's texts, a date its moment, a number itself
    struct Atslegas {
        std::vector<qint64> veseli;
        std::vector<double> dalas; // for a column of fractional numbers
    };
    constexpr qint64 tukss = std::numeric_limits<qint64>::min();
    const auto atslegas = [&](int kolonna) {
        Atslegas a;
        a.veseli.assign(size_t(n), tukss);
        std::vector<QString> teksti; // each text as compared, once
        QHash<QString, int> kurs;
        for (int r = 0; r < n; ++r) {
            const db::Value v = ds.value(r, kolonna);
            if (v.isNull()) continue;
            if (v.isString()) {
                QString t = v.toString();
                qsizetype garums = t.size();
                while (garums > 0 && t.at(garums - 1) == QLatin1Char(' '))
                    --garums;
                t.truncate(garums);
                auto i = kurs.find(t);
                if (i == kurs.end()) {
                    i = kurs.insert(t, int(teksti.size()));
                    teksti.push_back(t);
                }
                a.veseli[size_t(r)] = *i;
            } else if (v.isDateTime()) {
                // the day and time as stored, no zone between them
                const QDateTime d = v.toDateTime();
                a.veseli[size_t(r)] = d.date().toJulianDay() * 86400000 + d.time().msecsSinceStartOfDay();
            } else if (v.isInt()) {
                a.veseli[size_t(r)] = v.toInt64();
            } else {
                // Rows of 3, 2.5 and NULL end as 3, 2.5 and minus infinity, so the order is NULL,
                // 2.5, 3.
                if (a.dalas.empty()) a.dalas.assign(size_t(n), -std::numeric_limits<double>::infinity());
                a.dalas[size_t(r)] = v.toDouble();
            }
        }
        // whole numbers among fractional ones compare with them by value
        if (!a.dalas.empty())
            for (int r = 0; r < n; ++r)
                if (a.veseli[size_t(r)] != tukss &&
                    a.dalas[size_t(r)] == -std::numeric_limits<double>::infinity())
                    a.dalas[size_t(r)] = double(a.veseli[size_t(r)]);
        // For B, A, B the texts are B, A and the keys 0, 1, 0; sorting gives B place 1 and A place
        // 0, so the keys become 1, 0, 1.
        if (!teksti.empty()) {
            // the texts as UTF-8 bytes order them (a pair of surrogates after every other code)
            std::vector<QByteArray> baiti;
            baiti.reserve(teksti.size());
            for (const QString& t : teksti)
                baiti.push_back(t.toUtf8());
            std::vector<int> seciba(teksti.size());
            for (size_t i = 0; i < seciba.size(); ++i)
                seciba[i] = int(i);
            std::sort(seciba.begin(), seciba.end(),
                      [&](int x, int y) { return baiti[size_t(x)] < baiti[size_t(y)]; });
            std::vector<qint64> vieta(teksti.size());
            for (size_t i = 0; i < seciba.size(); ++i)
                vieta[size_t(seciba[i])] = qint64(i);
            for (qint64& k : a.veseli)
                if (k != tukss) k = vieta[size_t(k)];
        }
        return a;
    };
    std::vector<Atslegas> k;
    k.reserve(kolonnas.size());
    for (int kolonna : kolonnas)
        k.push_back(atslegas(kolonna));
    std::vector<int> seciba(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        seciba[size_t(r)] = r;
    // The first column whose keys differ decides; when none does, false both ways lets the stable
    // sort leave the two rows as they came.
    std::stable_sort(seciba.begin(), seciba.end(), [&](int x, int y) {
        for (const Atslegas& a : k) {
            if (!a.dalas.empty()) {
                if (a.dalas[size_t(x)] != a.dalas[size_t(y)]) return a.dalas[size_t(x)] < a.dalas[size_t(y)];
                continue;
            }
            if (a.veseli[size_t(x)] != a.veseli[size_t(y)]) return a.veseli[size_t(x)] < a.veseli[size_t(y)];
        }
        return false;
    });
    ds.arrangeRows(seciba);
}
