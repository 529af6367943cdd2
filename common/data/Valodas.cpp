#include "common/data/Valodas.h"
#include "common/data/Kludas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Texts.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QDateTime>

namespace {
bool tulkoNeizdevas = false; // a failed insert is being reported: do not start a second report

struct GaidosaRinda {
    QString tag, form, key, lv;
    db::Value lvLong;
};
int krajumaDzilums = 0;
std::vector<GaidosaRinda>& gaidosas() {
    static std::vector<GaidosaRinda> v;
    return v;
}

struct Tulkosana {
    db::Connection* lasit = nullptr;
    db::Connection* pievienot = nullptr;
    QString valoda = QStringLiteral("LV");
    QString lietotajs;
    bool utf8 = false;
};
Tulkosana& tulkosana() {
    static Tulkosana t;
    return t;
}

} // namespace

namespace {
// A text met without a key of its own (a caller's title, a report's name): the translation of a row of
// that Latvian wording under any form, else the text as it is; no row is added, as the text may
// already be in the user's language.
QString TulkotPecTeksta(const QString& teksts) {
    if (!TulkosanaIeslegta() || tulkosana().valoda == QLatin1String("LV") || teksts.trimmed().isEmpty())
        return teksts;
    // the rows of that wording under any form: the first with the language's wording
    for (const ValodasRinda& r : ValodasRindas(QString(), QString(), teksts.left(200), true))
        if (const QString t = ValodasTeksts(r, false); !t.isEmpty()) return t;
    return teksts;
}
} // namespace

void UzstaditTulkosanu(db::Connection& lasit, db::Connection& pievienot, const QString& valoda,
                       const QString& lietotajs, bool utf8) {
    tulkosana() = {&lasit, &pievienot, valoda, lietotajs, utf8};
    // the platform's own texts (the print preview, the file dialogs, a refused row) take the same rows
    core::setTranslator([](const QString& form, const QString& key, const QString& lv) {
        try {
            return key.isEmpty() ? TulkotPecTeksta(lv) : TranslateLine(form, key, lv);
        } catch (const core::Error&) {
            // a text is asked for while an error is being told: a second failure must not hide it
            return lv;
        }
    });
}

void NotiritTulkosanu() {
    tulkosana() = {};
    core::setTranslator({});
}

void AtlaistTulkosanu(const db::Connection& c) {
    const Tulkosana& t = tulkosana();
    if (t.lasit == &c || t.pievienot == &c) NotiritTulkosanu();
}

QString TulkosanasValoda() {
    return tulkosana().valoda;
}

QString ValodasTeksts(const ValodasRinda& r, bool items) {
    const QString& v = tulkosana().valoda;
    if (v == QLatin1String("LV")) return items ? r.lvLong : r.lv;
    if (v == QLatin1String("EN")) return r.en;
    if (v == QLatin1String("RU")) return r.ru;
    return {};
}

std::vector<ValodasRinda> ValodasRindas(const QString& form, const QString& key, const QString& lv,
                                        bool alsoByText) {
    QString sql = QStringLiteral("SELECT ISN, LV, LV_LONG, EN, RU FROM N_VALODAS WHERE (PROGRAM = 'KV' AND "
                                 "FORM_NAME = :FORM_NAME AND COMPONENT_NAME = :COMPONENT_NAME)");
    // the caption's own row first: a row of the same wording made for another window (a goods
    // "Atlikums :" that is stock) only stands in for it where it has none
    if (alsoByText)
        sql +=
            QStringLiteral(" OR (LV = :LV AND CHAR_LENGTH(LV) > 0) ORDER BY CASE WHEN PROGRAM = 'KV' AND "
                           "FORM_NAME = :FORM_NAME AND COMPONENT_NAME = :COMPONENT_NAME THEN 0 ELSE 1 END, "
                           "ISN");
    if (!tulkosana().lasit) throw core::Error(QStringLiteral("Tulkošana nav uzstādīta"));
    db::Query q(*tulkosana().lasit, sql);
    q.setParam(u"FORM_NAME", form.left(50));
    q.setParam(u"COMPONENT_NAME", key.left(150));
    if (alsoByText) q.setParam(u"LV", lv.left(200));
    std::vector<ValodasRinda> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.field(u"ISN").asInt(), q.field(u"LV").asString(), q.field(u"LV_LONG").asString(),
                       q.field(u"EN").asString(), q.field(u"RU").asString()});
    return out;
}

// New rows go through the self-committing connection: adding a text never commits
// (or is rolled back with) another window's unfinished work.
namespace {
void ierakstitRindas(const std::vector<GaidosaRinda>& rindas) {
    if (rindas.empty()) return;
    try {
        if (!tulkosana().pievienot) throw core::Error(QStringLiteral("Tulkošana nav uzstādīta"));
        db::Connection& c = *tulkosana().pievienot;
        // a transaction of their own: the connection commits each statement by itself otherwise
        const auto tr = c.newTransaction();
        db::SaveScope save(*tr);
        db::Query q(
            c,
            QStringLiteral("INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, LV_LONG, "
                           "NOT_UPDATE, IEVDAT, IEVKODS) VALUES ('KV', :F, :C, :LV, :LVL, 'F', :D, :K)"),
            tr.get());
        for (const GaidosaRinda& r : rindas) {
            q.setParam(u"F", r.form);
            q.setParam(u"C", r.key);
            q.setParam(u"LV", r.lv);
            q.setParam(u"LVL", r.lvLong);
            q.setParam(u"D", core::now());
            q.setParam(u"K", tulkosana().lietotajs.left(20));
            q.exec();
        }
        save.commit();
    } catch (const core::Error& e) {
        if (tulkoNeizdevas) return;
        tulkoNeizdevas = true;
        QString prefix;
        try {
            prefix = TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                   QStringLiteral("Kļūda:\n"));
        } catch (...) {
            prefix = QStringLiteral("Kļūda:\n");
        }
        tulkoNeizdevas = false;
        const GaidosaRinda& r = rindas.front();
        // without a connection to add on there is nothing to report it on either
        if (db::Connection* c = tulkosana().pievienot)
            MyErrorHandle(*c, tulkosana().lietotajs, r.tag,
                          QStringLiteral("FORM_NAME=") + r.form + QStringLiteral(" COMPONENT_NAME=") + r.key +
                              QStringLiteral(" LV=") + r.lv + QLatin1Char('\n') + prefix + e.message());
    }
}
} // namespace

void PievienotValodasRindu(const char* tag, const QString& form, const QString& key, const QString& lv,
                           const db::Value& lvLong) {
    GaidosaRinda r{QString::fromLatin1(tag), form.left(50), key.left(150), lv.left(200), lvLong};
    if (krajumaDzilums == 0) {
        ierakstitRindas({r});
        return;
    }
    // one row a key, as the lookups that follow would add it only once too
    for (const GaidosaRinda& g : gaidosas())
        if (g.form == r.form && g.key == r.key && g.lv == r.lv) return;
    gaidosas().push_back(std::move(r));
}

ValodasRinduKrajums::ValodasRinduKrajums() {
    ++krajumaDzilums;
}

ValodasRinduKrajums::~ValodasRinduKrajums() {
    if (--krajumaDzilums > 0) return;
    std::vector<GaidosaRinda> rindas;
    rindas.swap(gaidosas());
    try {
        ierakstitRindas(rindas);
    } catch (...) {
        // the rows are only a list of texts to translate; a window must not fall for them
    }
}

bool TulkosanaIeslegta() {
    return tulkosana().lasit && tulkosana().utf8;
}

QString TranslateLine(const QString& formName, const QString& key, const QString& latvianText) {
    if (!TulkosanaIeslegta() || tulkosana().valoda == QLatin1String("LV")) return latvianText;
    const auto rows = ValodasRindas(formName, key, latvianText, true);
    if (rows.empty() || rows.front().isn < 1) {
        if (!tulkoNeizdevas) PievienotValodasRindu("TranslateLine", formName, key, latvianText, db::Value());
        return latvianText;
    }
    // The rows come in no order. A row of this very wording wins over the key's row when the key
    // carries another text (a window may use one key for a caption and a message), and a row added
    // untranslated must not hide one that carries the translation.
    const QString lv = latvianText.left(200);
    for (const bool sameWording : {true, false})
        for (const ValodasRinda& r : rows)
            if ((r.lv == lv) == sameWording)
                if (const QString t = ValodasTeksts(r, false); !t.isEmpty()) return t;
    return latvianText;
}

QString FillPlaces(const QString& text, const QStringList& values) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            qsizetype j = i + 1;
            int n = 0;
            while (j < text.size() && j < i + 3 && text.at(j).isDigit())
                n = n * 10 + text.at(j++).digitValue();
            if (n >= 1 && n <= values.size()) {
                out += values.at(n - 1);
                i = j - 1;
                continue;
            }
        }
        out += ch;
    }
    return out;
}

QString TranslateLine(const QString& formName, const QString& key, const QString& latvianText,
                      const QStringList& values) {
    return FillPlaces(TranslateLine(formName, key, latvianText), values);
}

QString PartrauktsSaglabatas(int kept) {
    const QStringList skaits{QString::number(kept)};
    // a count ending in 1 (but not 11) takes the singular in Latvian; the other languages word it so
    // that one sentence fits every count
    if (kept % 10 == 1 && kept % 100 != 11)
        return TranslateLine(QStringLiteral("Importi"), QStringLiteral("PartrauktsSaglabata"),
                             QStringLiteral("Pārtraukts: saglabāta %1 rinda"), skaits);
    return TranslateLine(QStringLiteral("Importi"), QStringLiteral("PartrauktsSaglabatas"),
                         QStringLiteral("Pārtraukts: saglabātas %1 rindas"), skaits);
}
