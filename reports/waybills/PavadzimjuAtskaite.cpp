/*
 * Turns a form's finished SQL statement into a run of the shared report frame. Before the query
 * the derived form writes its text and selection values into m_sql and m_parametri; BazesSql then
 * hands out the text and Parametri binds the values, so PirmsVaicajuma has to come first. The
 * static helpers turn chosen conditions into a clause with matching parameters for such
 * statements.
 */
#include "reports/waybills/PavadzimjuAtskaite.h"

#include "reports/ramis/AtlasesJosla.h"

TPavadzimjuAtskaite::TPavadzimjuAtskaite(db::Connection& db, const QString& name, const QString& caption)
    : TPrAtskaite(db, name, caption) {
    QuickRep1.printIfEmpty = true;
    BezHronometra = true;
}

void TPavadzimjuAtskaite::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("AtgrAgentuWhere"))
        AtgrAgentuWhere = nosacijums;
    else if (loceklis == QLatin1String("PrecAgentuWhere"))
        PrecAgentuWhere = nosacijums;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

bool TPavadzimjuAtskaite::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana")) {
        Apstiprinasana = v.toInt();
        return true;
    }
    return SavaOpcija(n, v);
}

void TPavadzimjuAtskaite::PirmsVaicajuma() {
    // Emptied first, so that a value from the previous run's selection does not stay under a name
    // the new statement no longer contains.
    m_parametri = {};
    m_sql = VeidotVaicajumu(m_parametri);
}

void TPavadzimjuAtskaite::Parametri() {
    TPrAtskaite::Parametri();
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

db::ColumnList TPavadzimjuAtskaite::DokumentaKolonnas(const QString& tabula) {
    db::ColumnList k;
    // Conditions may name a column bare or with its table: for O_PAVOUT both ISAGENTS and
    // O_PAVOUT.ISAGENTS lead to the same column. The N_KLIENT and O_PRCOUT entries work only in a
    // query that joins those tables.
    const QString t = tabula + QLatin1Char('.');
    k.add(QStringLiteral("ISNODALA"), t + QStringLiteral("ISNODALA"))
        .add(t + QStringLiteral("ISNODALA"), t + QStringLiteral("ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), t + QStringLiteral("ISKLIENT"))
        .add(QStringLiteral("ISKLSTRV"), t + QStringLiteral("ISKLSTRV"))
        .add(QStringLiteral("ISAGENTS"), t + QStringLiteral("ISAGENTS"))
        .add(t + QStringLiteral("ISAGENTS"), t + QStringLiteral("ISAGENTS"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("O_PRCOUT.ISPRECAGENTS"), QStringLiteral("O_PRCOUT.ISPRECAGENTS"));
    return k;
}

QString TPavadzimjuAtskaite::AtlasesAste(const std::vector<const db::Condition*>& nosacijumi,
                                         const QString& tabula, const QString& prefikss,
                                         db::Params& parametri) {
    return AtlasesAste(nosacijumi, DokumentaKolonnas(tabula), prefikss, parametri);
}

QString TPavadzimjuAtskaite::AtlasesAste(const std::vector<const db::Condition*>& nosacijumi,
                                         const db::ColumnList& kolonnas, const QString& prefikss,
                                         db::Params& parametri) {
    db::Condition visi;
    for (const db::Condition* c : nosacijumi)
        if (c) visi.add(*c);
    // Returning nothing lets callers append the result unconditionally; otherwise it starts with
    // AND, so the statement must already have a WHERE.
    if (visi.isEmpty()) return {};
    // The same prefix names the values here and the placeholders in the clause. Two calls for one
    // statement need different prefixes, or their parameter names could collide.
    const db::Params vertibas = visi.params(prefikss);
    for (const auto& [nosaukums, vertiba] : vertibas.items())
        parametri.set(nosaukums, vertiba);
    return QStringLiteral(" AND ") + visi.sql(kolonnas, prefikss);
}

void TPavadzimjuAtskaite::StandartaAtlasesJosla(const char* beigas) {
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(-i) :"},
                  {"KlStrukturvAtlase", "Klientu struktūrvienības :"}},
                 beigas);
}

void TPavadzimjuAtskaite::AinavasGalva() {
    QuickRep1.page.landscape = true;
    for (const char* e : {"QRSysData2", "QRSysData1"})
        if (rep::Element* x = QRBand5->element(QString::fromLatin1(e))) x->left += 87;
    if (rep::Element* x = QRBand5->element(QStringLiteral("QRSysData3"))) x->width = 277;
}
