/*
 * Builds and opens the queries behind the register's three grids: the acts, the lines of one act
 * and its place rows. Each opening closes the data set, clears its parameters, puts the select
 * together, adds the order and opens it again. Filter values travel as parameters, sort texts are
 * looked up in the column tables, and department keys are parsed to numbers and written out anew.
 * A new sortable column needs an entry in the table of its grid, or its sort text falls back to
 * the default order.
 */
#include "documents/atlikumi/AtlikumiDati.h"
#include "platform/db/Sql.h"
#include <QRegularExpression>

namespace {

// Field and direction of a sort text; false when it is not of that form.
bool adLauksUnVirziens(const QString& kartiba, QString& lauks, QString& virziens) {
    // Example: "isn  descending" gives ISN and DESCENDING, and "isn" gives ISN with an empty
    // direction; three words, or a direction such as "DESC", are refused. The upper case matters
    // because the column tables have upper-case keys.
    const QStringList d =
        kartiba.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (d.isEmpty() || d.size() > 2) return false;
    lauks = d[0].toUpper();
    virziens = d.size() == 2 ? d[1].toUpper() : QString();
    return virziens.isEmpty() || virziens == QLatin1String("ASCENDING") ||
           virziens == QLatin1String("DESCENDING");
}

} // namespace

QString KartibasLauks(const QString& kartiba, const QHash<QString, QString>& kolonnas) {
    QString lauks, virziens;
    if (!adLauksUnVirziens(kartiba, lauks, virziens)) return QString();
    if (kolonnas.contains(lauks)) return lauks;
    // a qualified column ("N_DEPART.GNOS") stands for the grid field that shows it
    for (auto it = kolonnas.begin(); it != kolonnas.end(); ++it)
        if (it.value() == lauks) return it.key();
    return QString();
}

QString KartibasSql(const QString& kartiba, const QHash<QString, QString>& kolonnas,
                    const QString& noklusejums) {
    const QString t = kartiba.trimmed().toUpper();
    // A bare DATUMS means the default order, not a column sort: in the list of acts it gives the
    // newest first, while "DATUMS ASCENDING" passes this line and becomes O_PRATL_PAV.DATUMS
    // ASCENDING.
    if (t.isEmpty() || t == QLatin1String("DATUMS")) return noklusejums;
    QString lauks, virziens;
    if (!adLauksUnVirziens(kartiba, lauks, virziens)) return noklusejums;
    const QString k = KartibasLauks(kartiba, kolonnas);
    if (k.isEmpty()) return noklusejums;
    return kolonnas.value(k) + (virziens.isEmpty() ? QString() : QStringLiteral(" ") + virziens);
}

// Looks at the old direction alone, not at the old field: from "ISN ASCENDING" a click on DATUMS
// gives "DATUMS DESCENDING", and from an empty text "DATUMS ASCENDING". The test tells the two
// directions apart because the word DESCENDING does not contain ASCENDING.
QString NakamaKartiba(const QString& kartiba, const QString& lauks) {
    return lauks + (kartiba.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                                 : QStringLiteral(" ASCENDING"));
}

const QHash<QString, QString>& AktuKolonnas() {
    static const QHash<QString, QString> k = {{"DATUMS", "O_PRATL_PAV.DATUMS"},
                                              {"NR_PAVADZ", "O_PRATL_PAV.NR_PAVADZ"},
                                              {"NODALA", "N_DEPART.GNOS"},
                                              {"ISN", "O_PRATL_PAV.ISN"}};
    return k;
}

const QHash<QString, QString>& RinduKolonnas() {
    static const QHash<QString, QString> k = {{"ARTIKULS", "N_KLPREC.ARTIKULS"},
                                              {"GNOS", "N_KLPREC.GNOS"},
                                              {"DAUDZUMS", "O_PRATL_PRC.DAUDZUMS"},
                                              {"IEP_CENA", "O_PRATL_PRC.IEP_CENA"},
                                              {"PARD_CENA", "O_PRATL_PRC.PARD_CENA"},
                                              {"ARTIKULS2", "N_KLPREC.ARTIKULS2"},
                                              {"AUTO_FLAG", "O_PRATL_PRC.AUTO_FLAG"},
                                              {"ISN", "O_PRATL_PRC.ISN"},
                                              {"AGENTS", "N_AGENTS.GNOS"},
                                              {"SERTIFIKATS", "N_SERTIF.GNOS"}};
    return k;
}

TAtlikumiDati::TAtlikumiDati(db::Connection& c) : O_PRATL_PAV(c), O_PRATL_PRC(c), O_PRATL_3D(c), m_c(c) {
    O_PRATL_3D.setKeyField(QStringLiteral("ISN"));
    O_PRATL_PAV.setKeyField(QStringLiteral("ISN"));
    O_PRATL_PRC.setKeyField(QStringLiteral("ISN"));
    for (const char* f : {"PARD_CENA", "IEP_CENA", "DAUDZUMS"})
        O_PRATL_PRC.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
}

void TAtlikumiDati::AtvertAktus(const AtlikumiFiltrs& f, const QString& atlautasNodalas,
                                const QString& kartiba) {
    O_PRATL_PAV.close();
    // NR and NODALA are in the select just when their part of the filter is used, so parameters of
    // an earlier opening must not stay behind.
    O_PRATL_PAV.clearParams();
    QString sql = QStringLiteral(
        "SELECT O_PRATL_PAV.ISN, O_PRATL_PAV.ISNODALA, O_PRATL_PAV.DATUMS, O_PRATL_PAV.NR_PAVADZ, "
        "O_PRATL_PAV.NEAPSTIPR, O_PRATL_PAV.OPTIMIZETS, O_PRATL_PAV.IEVDAT, O_PRATL_PAV.IEVKODS, "
        "O_PRATL_PAV.EDITDAT, O_PRATL_PAV.EDITKODS, N_DEPART.GNOS AS NODALA FROM O_PRATL_PAV LEFT JOIN "
        "N_DEPART "
        "ON N_DEPART.ISN = O_PRATL_PAV.ISNODALA WHERE O_PRATL_PAV.DATUMS >= :DAT_NO AND O_PRATL_PAV.DATUMS < "
        ":DAT_LIDZ");
    // dates without time: the to-day is taken whole
    O_PRATL_PAV.setParam(QStringLiteral("DAT_NO"), QDateTime(f.no, QTime(0, 0)));
    // Example: a period from 05.02 to 05.02 becomes >= 05.02 00:00 and < 06.02 00:00, so an act
    // stored with a time of day on the last date is still listed.
    O_PRATL_PAV.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(f.lidz.addDays(1), QTime(0, 0)));
    if (!f.nr.trimmed().isEmpty()) {
        // Trimmed on both sides, so neither blanks stored in the column nor blanks typed round the
        // number prevent a match.
        sql += QStringLiteral(" AND TRIM(O_PRATL_PAV.NR_PAVADZ) = :NR");
        O_PRATL_PAV.setParam(QStringLiteral("NR"), f.nr.trimmed());
    }
    // The choice of all departments wins over a chosen one, and 0 means none chosen. The permitted
    // departments below narrow the list in either case.
    if (f.nodala != 0 && !f.visas) {
        sql += QStringLiteral(" AND O_PRATL_PAV.ISNODALA = :NODALA");
        O_PRATL_PAV.setParam(QStringLiteral("NODALA"), f.nodala);
    }
    if (atlautasNodalas.size() > 1) {
        std::vector<qint64> atslegas;
        try {
            atslegas = db::parseKeyList(atlautasNodalas);
        } catch (const core::Error&) {
            atslegas.clear(); // a damaged list permits nothing rather than everything
        }
        // IN with nothing between the brackets is not valid SQL, so a list without keys becomes
        // the single key -1.
        if (atslegas.empty()) atslegas.push_back(-1);
        sql +=
            QStringLiteral(" AND O_PRATL_PAV.ISNODALA IN (") + db::keyListSql(atslegas) + QStringLiteral(")");
    }
    sql += QStringLiteral(" ORDER BY ") +
           KartibasSql(kartiba, AktuKolonnas(), QStringLiteral("O_PRATL_PAV.DATUMS DESCENDING"));
    O_PRATL_PAV.setSelectSql(sql);
    O_PRATL_PAV.open();
}

void TAtlikumiDati::AtvertRindas(int akts, const QString& meklet, const QString& kartiba) {
    O_PRATL_PRC.close();
    O_PRATL_PRC.clearParams();
    // The left joins keep a line in the list even when its article, employee or certificate has no
    // row of its own; the joined names are then null.
    QString sql = QStringLiteral(
        "SELECT O_PRATL_PRC.ISN, O_PRATL_PRC.ISPRATLPAV, O_PRATL_PRC.ISPRECE, O_PRATL_PRC.ISSERTIF, "
        "O_PRATL_PRC.IS3DVIETA, O_PRATL_PRC.ISAGENTS, O_PRATL_PRC.DAUDZUMS, O_PRATL_PRC.PARD_CENA, "
        "O_PRATL_PRC.IEP_CENA, O_PRATL_PRC.AUTO_FLAG, O_PRATL_PRC.IEVDAT, O_PRATL_PRC.IEVKODS, "
        "O_PRATL_PRC.EDITDAT, O_PRATL_PRC.EDITKODS, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, "
        "N_AGENTS.GNOS AGENTS, N_SERTIF.GNOS SERTIFIKATS FROM O_PRATL_PRC LEFT JOIN N_KLPREC ON N_KLPREC.ISN "
        "= "
        "O_PRATL_PRC.ISPRECE LEFT JOIN N_AGENTS ON N_AGENTS.ISN = O_PRATL_PRC.ISAGENTS LEFT JOIN N_SERTIF ON "
        "N_SERTIF.ISN = O_PRATL_PRC.ISSERTIF WHERE O_PRATL_PRC.ISPRATLPAV = :ISPRATLPAV");
    O_PRATL_PRC.setParam(QStringLiteral("ISPRATLPAV"), akts);
    if (!meklet.isEmpty()) {
        sql += QStringLiteral(
            " AND (N_KLPREC.GNOS CONTAINING :T OR N_KLPREC.ARTIKULS CONTAINING :A25 OR N_KLPREC.ARTIKULS2 "
            "CONTAINING :A25 OR N_KLPREC.ARTIKULS3 CONTAINING :A25 OR N_KLPREC.ARTIKULS4 CONTAINING :A25 OR "
            "N_KLPREC.ARTIKULS5 CONTAINING :A25 OR N_KLPREC.ARTIKULS6 CONTAINING :A25 OR N_KLPREC.ARTIKULS7 "
            "CONTAINING :A50)");
        O_PRATL_PRC.setParam(QStringLiteral("T"), meklet);
        // The name is searched with the whole text, ARTIKULS to ARTIKULS6 with its first 25
        // characters and ARTIKULS7 with its first 50. Of a 30-character text the first six article
        // columns thus get 25 characters and the others 30.
        O_PRATL_PRC.setParam(QStringLiteral("A25"), meklet.left(25).toUpper());
        O_PRATL_PRC.setParam(QStringLiteral("A50"), meklet.left(50).toUpper());
    }
    sql += QStringLiteral(" ORDER BY ") +
           KartibasSql(kartiba, RinduKolonnas(), QStringLiteral("O_PRATL_PRC.ISN"));
    O_PRATL_PRC.setSelectSql(sql);
    O_PRATL_PRC.open();
}

const QHash<QString, QString>& Vietu3DKolonnas() {
    static const QHash<QString, QString> k = {
        {"NODALA", "N_DEPART.GNOS"}, {"AGENTS", "N_AGENTS.GNOS"}, {"ISN", "O_PRATL_3D.ISN"}};
    return k;
}

void TAtlikumiDati::Atvert3DVietas(int akts, const QString& kartiba) {
    O_PRATL_3D.close();
    O_PRATL_3D.clearParams();
    // Plain joins, unlike those of the lines: a place row whose department or employee is not
    // found is left out of the list.
    O_PRATL_3D.setSelectSql(
        QStringLiteral(
            "SELECT N_DEPART.GNOS NODALA, N_AGENTS.GNOS AGENTS, O_PRATL_3D.ISN, O_PRATL_3D.ISPRATLPAV, "
            "O_PRATL_3D.IS3DVIETA, O_PRATL_3D.ISAGENTS FROM O_PRATL_3D JOIN N_DEPART ON N_DEPART.ISN = "
            "O_PRATL_3D.IS3DVIETA JOIN N_AGENTS ON N_AGENTS.ISN = O_PRATL_3D.ISAGENTS WHERE "
            "O_PRATL_3D.ISPRATLPAV = :ISPRATLPAV ORDER BY ") +
        KartibasSql(kartiba, Vietu3DKolonnas(), QStringLiteral("O_PRATL_3D.ISN")));
    O_PRATL_3D.setParam(QStringLiteral("ISPRATLPAV"), akts);
    O_PRATL_3D.open();
}
