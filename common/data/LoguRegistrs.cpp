/*
 * Keeps tables of window openers, menu rows, translatable forms and timer jobs, found by name.
 * Static BibliotekasLogi objects first put each library's registration function into one map;
 * RegistretVisasBibliotekas later runs those functions on a registry. AtvertRegistretuLogu then
 * looks an opener up in ProgrammasLogi() and calls it, so a name asked for before that run gives
 * null.
 */
#include "common/data/LoguRegistrs.h"
#include "platform/core/Error.h"
#include "platform/ui/Form.h"

void LoguRegistrs::logs(const QString& nosaukums, LogaPieeja pieeja) {
    // Must come before the assignment, which inserts the name: a name registered twice keeps its
    // first place and is listed once.
    if (!m_logi.count(nosaukums)) m_seciba.push_back(nosaukums);
    m_logi[nosaukums] = std::move(pieeja);
}

void LoguRegistrs::izvelne(const QString& izvelne, const QString& klase, LogaPieeja pieeja, bool atjaunot) {
    LogaIeraksts e{izvelne, klase, std::move(pieeja), atjaunot};
    // A repeated menu item is overwritten where it stands, so the row order holds.
    if (LogaIeraksts* bija = rinda(izvelne))
        *bija = std::move(e);
    else
        m_rindas.push_back(std::move(e));
}

void LoguRegistrs::tulkojams(const QString& forma, LogaPieeja pieeja) {
    tulkojams(
        forma,
        [forma] {
            for (QWidget* w : ui::openForms())
                if (w->objectName() == forma) return true;
            return false;
        },
        std::move(pieeja));
}

void LoguRegistrs::tulkojams(const QString& forma, std::function<bool()> eksiste, LogaPieeja pieeja) {
    m_tulkojamie[forma] = {std::move(eksiste), std::move(pieeja)};
}

void LoguRegistrs::darbs(const QString& nosaukums, std::function<void(const DarbaVide&)> darbs) {
    // A job without a result counts as run, so it returns true.
    darbsArRezultatu(nosaukums, [d = std::move(darbs)](const DarbaVide& v) {
        d(v);
        return true;
    });
}

void LoguRegistrs::darbsArRezultatu(const QString& nosaukums, AutomatiskaisDarbs darbs) {
    m_darbi[nosaukums] = std::move(darbs);
}

void LoguRegistrs::darbaLogs(const QString& taimeris, DarbaLogs logs) {
    m_darbaLogi[taimeris] = std::move(logs);
}

const LogaPieeja* LoguRegistrs::atrast(const QString& nosaukums) const {
    const auto i = m_logi.find(nosaukums);
    // A name registered with an empty opener also gives null, so callers may call what they get.
    return i == m_logi.end() || !i->second ? nullptr : &i->second;
}

// The pointer goes into the vector: adding another row may leave it dangling.
LogaIeraksts* LoguRegistrs::rinda(const QString& izvelne) {
    for (LogaIeraksts& e : m_rindas)
        if (e.izvelne == izvelne) return &e;
    return nullptr;
}

TMainFormDati& LoguRegistrs::Dati() const {
    TMainFormDati* d = DatiJaIr();
    if (!d) throw core::Error(QStringLiteral("Logam nav sesijas: programma vēl nav pieslēgusies datubāzei"));
    return *d;
}

LoguRegistrs& ProgrammasLogi() {
    static LoguRegistrs r;
    return r;
}

QWidget* AtvertRegistretuLogu(Window w, QWidget* owner) {
    const LogaPieeja* p = ProgrammasLogi().atrast(w);
    return p ? (*p)(owner) : nullptr;
}

namespace {
// Built on first call, so static objects in other source files can register whatever order they
// are initialised in.
std::map<QString, BibliotekasRegistracija>& bibliotekas() {
    static std::map<QString, BibliotekasRegistracija> b;
    return b;
}
} // namespace

BibliotekasLogi::BibliotekasLogi(const char* biblioteka, BibliotekasRegistracija registret) {
    bibliotekas()[QString::fromLatin1(biblioteka)] = registret;
}

void RegistretVisasBibliotekas(LoguRegistrs& r) {
    for (const auto& [nosaukums, registret] : bibliotekas())
        registret(r);
}

std::vector<QString> RegistretasBibliotekas() {
    std::vector<QString> v;
    for (const auto& [nosaukums, registret] : bibliotekas())
        v.push_back(nosaukums);
    return v;
}
