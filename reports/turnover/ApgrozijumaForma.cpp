/*
 * Carries a turnover report from named settings to a query ready to run. Conditions and options
 * arrive by name and land in members, Pieprasijums copies them into a request, and Vaicat turns
 * the request and an opening base into m_sql and, where the rows can be folded while reading, a
 * reader on ReportSQL. BazesSql and Parametri then give out the text and values of that same
 * m_sql, so Vaicat has to come before them in every run. KajenesJosla stands apart and only builds
 * the footer of the totals.
 */
#include "reports/turnover/ApgrozijumaForma.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"

void TApgrozijumaForma::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    // A condition member missing from this table is passed to the frame by name and never reaches
    // the member here, so a new one needs its entry as well as its copy in Pieprasijums.
    const std::pair<const char*, db::Condition*> savi[] = {
        {"NodalasWhere", &NodalasWhere},     {"NodalaNoWhere", &NodalaNoWhere},
        {"NodalaUzWhere", &NodalaUzWhere},   {"PrecuGrupasWhere", &PrecuGrupasWhere},
        {"ZovadeIsnWhere", &ZovadeIsnWhere}, {"ZovadeWhere", &ZovadeWhere},
        {"Papild1Where", &Papild1Where},     {"Papild2Where", &Papild2Where},
        {"Papild3Where", &Papild3Where},     {"PiegadatajiWhere", &PiegadatajiWhere},
        {"PircejiWhere", &PircejiWhere}};
    for (const auto& [nosaukums, c] : savi)
        if (loceklis == QLatin1String(nosaukums)) {
            *c = nosacijums;
            return;
        }
    TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

// The answer tells the caller whether the name was known; a value that does not convert to a
// number is stored as 0 by QVariant, with true still returned.
bool TApgrozijumaForma::Opcija(const QString& n, const QVariant& v) {
    const std::pair<const char*, int*> skaitli[] = {{"CenuPamats", &CenuPamats},
                                                    {"PvnPamats", &PvnPamats},
                                                    {"ApstiprinasanasVeids", &ApstiprinasanasVeids},
                                                    {"KartosanasVeids", &Kartosana}};
    for (const auto& [nosaukums, lauks] : skaitli)
        if (n == QLatin1String(nosaukums)) {
            *lauks = v.toInt();
            return true;
        }
    const std::pair<const char*, bool*> karogi[] = {{"IzlidzinosaisAprekins", &IzlidzinosaisAprekins},
                                                    {"Ar0Nedrukat", &Ar0Nedrukat},
                                                    {"Tikai0Apgrozijums", &Tikai0Apgrozijums},
                                                    {"DaudzumsAr5Zimem", &DaudzumsAr5Zimem}};
    for (const auto& [nosaukums, lauks] : karogi)
        if (n == QLatin1String(nosaukums)) {
            *lauks = v.toBool();
            return true;
        }
    if (n != QLatin1String("ArtikulaNr")) return false;
    ArtikulaNr = v.toString();
    return true;
}

// ZovadeWhere is not copied, so a form that uses it has to apply it itself. The grouping and the
// marks for quantities only, the act form and the summary form are not set here either; a form
// sets them on the returned copy.
ApgrozijumaPieprasijums TApgrozijumaForma::Pieprasijums() const {
    ApgrozijumaPieprasijums p;
    p.DatNo = DatumsNo;
    p.DatLidz = DatumsLidz;
    p.CenuPamats = CenuPamats;
    p.PvnPamats = PvnPamats;
    p.ApstiprinasanasVeids = ApstiprinasanasVeids;
    p.KartosanasVeids = Kartosana;
    p.ArtikulaNr = ArtikulaNr;
    p.NodalasWhere = NodalasWhere, p.NodalaNoWhere = NodalaNoWhere, p.NodalaUzWhere = NodalaUzWhere;
    p.PrecuGrupasWhere = PrecuGrupasWhere, p.KlientuWhere = KlientuWhere, p.ZovadeIsnWhere = ZovadeIsnWhere;
    p.Papild1Where = Papild1Where, p.Papild2Where = Papild2Where, p.Papild3Where = Papild3Where;
    p.PiegadatajiWhere = PiegadatajiWhere, p.PircejiWhere = PircejiWhere;
    return p;
}

void TApgrozijumaForma::Vaicat(const ApgrozijumaPieprasijums& p, const SakumaBaze& b) {
    if (rep::Element* e = QuickRep1.element(QStringLiteral("lbApstiprin")))
        e->caption = ApstiprinasanasTeksts(p.ApstiprinasanasVeids);
    // Emptied first because ApgrozijumaVaicajums throws on an article number outside 1 to 6; a
    // failed build then leaves no statement from the previous run.
    m_sql = {};
    m_sql = ApgrozijumaVaicajums(p, b);
    // the rows folded per goods item as they are read, or the one statement
    ReportSQL.loadRows = nullptr;
    // A request with a department condition, a department grouping or an optimised base dated by
    // an act ends here and runs as the one statement; the reader of an earlier run was dropped
    // above so that it cannot answer for this one.
    if (!ApgrozijumuLasitSalocot(p, b)) return;
    // The request and base are captured by value, since the reader runs after Vaicat has returned.
    ReportSQL.loadRows = [this, p, b](std::vector<db::FieldDef>& lauki,
                                      std::vector<std::vector<db::Value>>& rindas) {
        // the department grouping is never read so (ApgrozijumuLasitSalocot): an empty report
        // would otherwise pass for a result
        if (!LasitApgrozijumu(Savienojums(), &Lasisana(), p, b, lauki, rindas))
            throw core::Error(QStringLiteral("Apgrozījumu pa nodaļām nevar nolasīt salokot"));
    };
}

void TApgrozijumaForma::Parametri() {
    for (const auto& [nosaukums, vertiba] : m_sql.parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// A quantity of 0.0004 keeps its digits under the five-decimal mask but becomes zero under the
// three-decimal one, and DaudzumaTeksts then prints it empty.
QString TApgrozijumaForma::Maska() const {
    return DaudzumsAr5Zimem ? QStringLiteral("#0.00000") : QStringLiteral("#0.000");
}

rep::Band* TApgrozijumaForma::KajenesJosla(double augstums, double otraX) {
    rep::Band* josla = QRBand4->addChild(QStringLiteral("QRChildBand1"), augstums);
    josla->frame.top = true;
    const struct {
        const char *nosaukums, *kolonna;
        bool otra;
        double y;
    } kajenes[] = {{"QRLabel26", "ISIATSKFOOT1", false, 0.5},
                   {"QRLabel36", "ISIATSKFOOT2", false, 4.5},
                   {"QRLabel27", "ISIATSKFOOT3", true, 0.5},
                   {"QRLabel29", "ISIATSKFOOT4", true, 4.5}};
    // Each line is as wide as `otraX` up to 100: with 95 the first column ends where the second
    // begins, with 120 both are 100 wide and a gap of 20 stays between them.
    for (const auto& k : kajenes) {
        const QString kolonna = QString::fromLatin1(k.kolonna);
        josla
            ->addExpression(QString::fromLatin1(k.nosaukums), k.otra ? otraX : 0, k.y,
                            otraX > 100 ? 100 : otraX, 4,
                            [this, kolonna] {
                                // A column name cannot be a bound parameter, so it is put into the
                                // text; it comes only from the fixed table above.
                                return db::scalar<QString>(
                                    Savienojums(), QStringLiteral("SELECT %1 FROM N_ISI").arg(kolonna));
                            })
            ->font = rep::defaultFont(8);
    }
    // the closing balance is the opening and the period's documents: a count reaches it only through
    // its levelling documents, so beside the goods card's figure after a count it says why they differ
    rep::Element* piezime = josla->addLabel(
        QStringLiteral("lbBeiguAtlikums"), 0, augstums, 190, 4,
        TranslateLine(QStringLiteral("TApgrozijumaForma"), QStringLiteral("lbBeiguAtlikums"),
                      QStringLiteral("Beigu atlikums: sākuma atlikums un perioda dokumenti; inventarizācija "
                                     "tajā ir tikai ar izlīdzināšanas dokumentiem")));
    piezime->font = rep::defaultFont(8);
    // The note takes 4 mm from `augstums` down, so a band of 9 grows to 13.5. The footer lines end
    // at 8.5, and a smaller `augstums` would print the note over them.
    josla->height = augstums + 4.5;
    return josla;
}
