/*
 * Weighs a client's vehicle through outside scales programs and keeps the empty weights in five
 * tare columns of the client's row. Svert runs one program and takes the weight from the file it
 * leaves, and the entry and exit weighings are built on it. Entry fills a tare slot; exit later
 * subtracts that slot from the full weight and sets it back to 0, so the slots carry the state
 * from one to the other. An unset callback in SvaruSaites counts as no choice or as silence.
 */
#include "documents/izrakstisana/riki/IzrakstSvari.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString PiekabesZina = QStringLiteral("Kad piekabe uzbraukusi, nospiežiet ENTER");

namespace {

// Indexed by tare slot. KlientaTaras selects the same columns in the same order, so a slot number
// found there is valid here.
const char* const svTaras[] = {"TARA_KG", "TARA_KG2", "TARA_KG3", "TARA_KG4", "TARA_KG5"};

// An absolute path in Programma is used as it stands; a bare name is looked up in Mape.
QString svProgramma(const SvaruIestatijumi& s, int i) {
    return QDir(s.Mape).absoluteFilePath(s.Programma[i]);
}

// The column name goes into the SQL text because a parameter cannot stand for a column, so `vieta`
// must be 0 to 4. The value replaces what the slot held: to add a trailer the caller passes the
// sum.
void svIerakstitTaru(db::Connection& c, int klients, int vieta, double svars) {
    db::SaveScope save(c);
    db::Query q(
        c, QStringLiteral("UPDATE N_KLIENT SET %1 = :V WHERE ISN = :K").arg(QLatin1String(svTaras[vieta])));
    q.setParam(u"V", svars);
    q.setParam(u"K", klients);
    q.exec();
    save.commit();
}

// A reading that did not count is said once; the weighing goes on without it.
std::optional<double> svSvert(const SvaruIestatijumi& s, int svari, const SvaruSaites& saites) {
    QString zina;
    const std::optional<double> v = Svert(s, svari, zina);
    if (!v && saites.zinojums) saites.zinojums(zina);
    return v;
}

} // namespace

// Each registry value replaces its own default only, so a key holding just Svari2 keeps the folder
// and the first program. Value names count from 1 and the arrays from 0: Svari1 and
// Svari1Argumenti fill index 0.
SvaruIestatijumi LasitSvaruIestatijumus() {
    SvaruIestatijumi s;
    s.Mape = QCoreApplication::applicationDirPath();
    s.Programma[0] = QStringLiteral("AS1.EXE");
    s.Programma[1] = QStringLiteral("AS2.EXE");
    reg::RegKey r;
    if (!r.openKey(reg::root() + QStringLiteral("\\IzrakstSvari"), false)) return s;
    if (r.valueExists(QStringLiteral("Mape"))) s.Mape = r.readString(QStringLiteral("Mape"));
    for (int i = 0; i < 2; ++i) {
        const QString n = QStringLiteral("Svari%1").arg(i + 1);
        if (r.valueExists(n)) s.Programma[i] = r.readString(n);
        // arguments one per line, never a command line for a shell
        if (r.valueExists(n + QStringLiteral("Argumenti")))
            s.Argumenti[i] =
                r.readString(n + QStringLiteral("Argumenti")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return s;
}

bool IrSvari(const SvaruIestatijumi& s) {
    return QFileInfo::exists(svProgramma(s, 0)) || QFileInfo::exists(svProgramma(s, 1));
}

bool IrSvaraFails(const SvaruIestatijumi& s) {
    return QFileInfo::exists(QDir(s.Mape).absoluteFilePath(QStringLiteral("V.TXT")));
}

// The search for "kg" is case-sensitive, and a line without it is no reading even if it holds a
// number. "7200 kg" leaves "7200" to be parsed.
std::optional<double> SvaraNolasijums(const QString& pirmaRinda) {
    const qsizetype kg = pirmaRinda.indexOf(QLatin1String("kg"));
    if (kg < 0) return std::nullopt;
    return core::parseNumber(pirmaRinda.left(kg).trimmed());
}

std::optional<double> Svert(const SvaruIestatijumi& s, int svari, QString& zina) {
    const QString fails = QDir(s.Mape).absoluteFilePath(QStringLiteral("V.TXT"));
    const QFileInfo pirms(fails);
    // Taken before the run, as the program may overwrite the file. It stays invalid when there was
    // no file, and then whatever file exists afterwards counts as new.
    const QDateTime bija = pirms.exists() ? pirms.lastModified() : QDateTime();
    const proc::RunResult r = proc::run(svProgramma(s, svari), s.Argumenti[svari], -1, s.Mape);
    const QFileInfo pec(fails);
    // Checked before the file, so that a program that never ran is reported as such and not as
    // scales without a weight.
    if (!r.started) {
        zina = QStringLiteral("Svaru programmu neizdevās palaist: ") + s.Programma[svari];
        return std::nullopt;
    }
    // a file the run did not write is an earlier weighing
    if (!pec.exists() || (bija.isValid() && pec.lastModified() == bija)) {
        zina = QStringLiteral("Svari nedeva jaunu svaru (V.TXT nav ierakstīts)");
        return std::nullopt;
    }
    QFile f(fails);
    QString rinda;
    // If the file cannot be opened the line stays empty, has no "kg", and ends in the message
    // below like any unreadable weight.
    if (f.open(QIODevice::ReadOnly)) rinda = QString::fromLocal8Bit(f.readLine()).trimmed();
    const std::optional<double> v = SvaraNolasijums(rinda);
    if (!v) zina = QStringLiteral("Svaru nolasījums nav skaitlis: ") + rinda;
    return v;
}

// The array starts as zeros, so a client that is not found looks like one with five free slots.
std::array<double, 5> KlientaTaras(db::Connection& c, int klients) {
    std::array<double, 5> t{};
    db::Query q(c,
                QStringLiteral(
                    "SELECT TARA_KG, TARA_KG2, TARA_KG3, TARA_KG4, TARA_KG5 FROM N_KLIENT WHERE ISN = :K"));
    q.setParam(u"K", klients);
    q.open();
    if (!q.eof())
        for (int i = 0; i < 5; ++i)
            t[size_t(i)] = q.field(i).asDouble();
    return t;
}

void SvertIebraucot(db::Connection& c, const Lietotajs& l, int klients, const SvaruIestatijumi& s,
                    const SvaruSaites& saites) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    if (!IrSvari(s)) return;
    const int izvele = saites.kurSvert ? saites.kurSvert() : 4;
    if (izvele < 0 || izvele >= 4) return;
    // The choice holds two answers: the remainder by 2 is the scales, and 2 or more means a
    // trailer follows. Choice 3 is scales 1 with a trailer.
    const int svari = izvele % 2;
    // Stays -1 when the vehicle's reading did not count or all five slots are taken; a trailer is
    // then still weighed but its weight is not recorded.
    int vieta = -1;
    if (const std::optional<double> w = svSvert(s, svari, saites)) {
        const std::array<double, 5> t = KlientaTaras(c, klients);
        for (int i = 0; i < 5 && vieta < 0; ++i)
            if (t[size_t(i)] == 0) vieta = i;
        if (vieta >= 0) svIerakstitTaru(c, klients, vieta, *w);
    }
    if (izvele < 2) return;
    if (saites.zinojums)
        saites.zinojums(
            TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("SverKlientaTara1"), PiekabesZina));
    const std::optional<double> t = svSvert(s, svari, saites);
    // The slot is read again because the write replaces it: a vehicle of 7200 and a trailer of
    // 3100 leave 10300.
    if (t && vieta >= 0) svIerakstitTaru(c, klients, vieta, KlientaTaras(c, klients)[size_t(vieta)] + *t);
}

std::optional<double> SvertIzbraucot(db::Connection& c, const Lietotajs& l, int klients,
                                     const SvaruIestatijumi& s, const SvaruSaites& saites) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    if (!IrSvari(s)) return std::nullopt;
    const int izvele = saites.kurSvert ? saites.kurSvert() : 4;
    if (izvele < 0 || izvele >= 4) return std::nullopt;
    const int svari = izvele % 2;
    const std::array<double, 5> t = KlientaTaras(c, klients);
    std::vector<double> tarasSvari;
    // Runs parallel to tarasSvari and turns the chosen list entry back into a slot. With slots 0,
    // 2 and 4 filled, entry 1 is slot 2.
    std::vector<int> sloti;
    for (int i = 0; i < 5; ++i)
        if (t[size_t(i)] != 0) {
            tarasSvari.push_back(t[size_t(i)]);
            sloti.push_back(i);
        }
    // One or two recorded tares need no question: the last filled slot is taken. From three on the
    // user chooses, and an answer outside the list leaves no slot.
    int vieta = sloti.empty() ? -1 : sloti.back();
    if (sloti.size() > 2) {
        const int i = saites.kuraMasina ? saites.kuraMasina(tarasSvari) : -1;
        vieta = i >= 0 && i < int(sloti.size()) ? sloti[size_t(i)] : -1;
    }
    std::optional<double> daudzums;
    if (const std::optional<double> w = svSvert(s, svari, saites); w && vieta >= 0) {
        // Kilograms to tonnes. The slot is cleared only here, after a reading that counted, so a
        // failed weighing keeps the tare for another attempt.
        daudzums = (*w - t[size_t(vieta)]) * 0.001;
        svIerakstitTaru(c, klients, vieta, 0);
    }
    if (izvele < 2) return daudzums;
    if (saites.zinojums)
        saites.zinojums(
            TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("SverKlientaTara1"), PiekabesZina));
    // The trailer's full weight is added because its tare already sits in the vehicle's slot. With
    // a tare of 10300, a vehicle of 18400 and a trailer of 14300 give 8.1 + 14.3 = 22.4 tonnes. If
    // the vehicle gave no quantity, the trailer's weight alone is returned.
    if (const std::optional<double> p = svSvert(s, svari, saites))
        daudzums = daudzums.value_or(0) + *p * 0.001;
    return daudzums;
}
