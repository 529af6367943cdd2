/*
 * Lays out a client report's table column by column and writes one spreadsheet line. KlientuTabula
 * keeps x as the left edge of the next column, and each column puts its caption, field and sums at
 * that same x. The calls depend on order: virs before the columns it spans, kopsumma after the
 * columns it names, and etiketes after kopsumma, whose text it prints. Without a group the footer
 * parts are left out.
 */
#include "reports/clients/KlientuIzkartojums.h"

#include "common/output/Excelexport.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Format.h"

std::vector<std::pair<const char*, const char*>> KlientuAtlasesEtiketes() {
    return {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
            {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
            {"KlientuAtlase", "Klients(-i) :"},
            {"AgentuAtlase", "Aģents(-i) :"}};
}

void TuksasAtlases(rep::Report& r) {
    for (const auto& [etikete, teksts] : KlientuAtlasesEtiketes())
        if (rep::Element* e = r.element(QString::fromLatin1(etikete))) e->caption.clear();
}

KlientuTabula::KlientuTabula(rep::Report& r, rep::Band* galva, rep::Band* rinda, rep::Band* kopsavilkums,
                             rep::Group* grupa)
    : m_r(r), m_galva(galva), m_rinda(rinda), m_kops(kopsavilkums), m_grupa(grupa) {
    // The header holds the upper captions from 0.5 to 4.5 and the lower ones from 5 to 13; the
    // summary's 11 leave room for two lines, at 1 and at 6.
    m_galva->height = 14;
    m_galva->frame.top = m_galva->frame.bottom = true;
    m_rinda->height = 5;
    m_kops->height = 11;
    m_kops->frame.top = true;
    if (m_grupa) {
        m_grupa->footer()->height = 11;
        m_grupa->footer()->frame.top = true;
    }
}

void KlientuTabula::numurs(std::function<int()> nr) {
    rep::Element* c = m_galva->addLabel(QStringLiteral("NrPkTitle"), x, 5, 8, 8, QStringLiteral("Nr. P.K"));
    c->font = rep::defaultFont(7, true);
    c->stretch = true;
    rep::Element* v = m_rinda->addExpression(QStringLiteral("ShNrPk"), x, 0.5, 8, 4,
                                             [nr] { return QVariant(QString::number(nr())); });
    v->font = rep::defaultFont(8);
    x += 8 + gap;
}

rep::Element* KlientuTabula::kolonna(const char* virsraksts, const char* lauks, double platums, bool summa,
                                     bool stiept, const char* maska) {
    const QString f = QString::fromLatin1(lauks);
    // The upper caption is placed at the last column it spans, since only then its width is known:
    // from 60, two columns of 17 with a gap of 1 end at 95, so it is 35 wide. With fewer columns
    // than announced it is not placed.
    if (m_virsSkaits > 0 && --m_virsSkaits == 0) {
        rep::Element* v = m_galva->addLabel(f + QStringLiteral("Grupa"), m_virsSakums, 0.5,
                                            x + platums - m_virsSakums, 4, m_virs);
        v->font = rep::defaultFont(7, true);
        v->align = Qt::AlignHCenter | Qt::AlignTop;
    }
    rep::Element* c =
        m_galva->addLabel(f + QStringLiteral("Title"), x, 5, platums, 8, QString::fromUtf8(virsraksts));
    c->font = rep::defaultFont(7, true);
    c->stretch = true;
    rep::Element* v =
        m_rinda->addField(f, x, 0.5, platums, 4, f, summa ? QString::fromLatin1(maska) : QString());
    v->font = rep::defaultFont(8);
    v->stretch = stiept;
    if (summa) {
        c->align = v->align = Qt::AlignRight | Qt::AlignTop;
        rep::Sum* s = m_r.addSum(QStringLiteral("Kop") + f, f);
        rep::Element* e =
            m_kops->addSum(QStringLiteral("Sum") + f, x, 1, platums, 4, s, QStringLiteral("#0.00"));
        e->font = rep::defaultFont(8, true);
        e->align = Qt::AlignRight | Qt::AlignTop;
        if (m_grupa) {
            // Tied to the group, unlike the sum above, and named Gr instead of Kop so that the two
            // stay apart.
            rep::Sum* g = m_r.addSum(QStringLiteral("Gr") + f, f, m_grupa);
            rep::Element* ge = m_grupa->footer()->addSum(QStringLiteral("GrSum") + f, x, 1, platums, 4, g,
                                                         QStringLiteral("#0.00"));
            ge->font = rep::defaultFont(8, true);
            ge->align = Qt::AlignRight | Qt::AlignTop;
        }
    }
    // Noted before x moves on, since kopsumma places its sums by this left edge.
    m_kreisa[f] = x;
    x += platums + gap;
    return v;
}

void KlientuTabula::virs(const char* virsraksts, int skaits) {
    m_virs = QString::fromUtf8(virsraksts);
    m_virsSkaits = skaits;
    m_virsSakums = x;
}

void KlientuTabula::kopsumma(const char* teksts, const char* lauks1, const char* zem1, const char* lauks2,
                             const char* zem2) {
    m_kopsummasTeksts = QString::fromUtf8(teksts);
    const std::pair<const char*, const char*> pari[] = {{lauks1, zem1}, {lauks2, zem2}};
    for (const auto& [lauks, zem] : pari) {
        // A null field is passed over, so one sum alone is possible.
        if (!lauks) continue;
        const QString f = QString::fromLatin1(lauks);
        // The column has to be laid out already: the map would answer an unknown name with 0, the
        // left edge of the table.
        const double kreisa = m_kreisa[QString::fromLatin1(zem)];
        rep::Sum* s = m_r.addSum(QStringLiteral("Kop") + f, f);
        rep::Element* e =
            m_kops->addSum(QStringLiteral("Sum") + f, kreisa, 6, 30, 4, s, QStringLiteral("#0.00"));
        e->font = rep::defaultFont(8, true);
        if (m_grupa) {
            rep::Sum* g = m_r.addSum(QStringLiteral("Gr") + f, f, m_grupa);
            m_grupa->footer()
                ->addSum(QStringLiteral("GrSum") + f, kreisa, 6, 30, 4, g, QStringLiteral("#0.00"))
                ->font = rep::defaultFont(8, true);
        }
    }
}

// The labels take 0 to 45 from the left edge, so the sum columns have to start beyond that; after
// a number column of 8 and a text column of 50 they start at 60.
void KlientuTabula::etiketes(const char* grupai, const char* kopa) {
    m_kops->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 45, 4, QString::fromUtf8(kopa))->font =
        rep::defaultFont(8, true);
    if (!m_kopsummasTeksts.isEmpty())
        m_kops
            ->addLabel(QStringLiteral("KopsummaTeksts"), 0, 6, 45, 4,
                       m_kopsummasTeksts + QStringLiteral(" :"))
            ->font = rep::defaultFont(8, true);
    if (m_grupa) {
        m_grupa->footer()
            ->addLabel(QStringLiteral("GrupaKopaTeksts"), 0, 1, 45, 4, QString::fromUtf8(grupai))
            ->font = rep::defaultFont(8, true);
        if (!m_kopsummasTeksts.isEmpty())
            m_grupa->footer()
                ->addLabel(QStringLiteral("GrupaKopsummaTeksts"), 0, 6, 45, 4,
                           m_kopsummasTeksts + QStringLiteral(" klientu grupa:"))
                ->font = rep::defaultFont(8, true);
    }
}

void IzvaditKlientuRindu(TExcelExport& e, db::DataSet& ds, std::initializer_list<const char*> kolonnas) {
    for (const char* k : kolonnas) {
        const QString kolonna = QString::fromLatin1(k);
        const db::Value v = ds.field(kolonna.toUpper()).value();
        // Whole and fractional numbers take one path as double. For a null the field's type
        // decides further down, so that an empty number becomes 0 while an empty text is still
        // written as text.
        if (v.isDouble() || v.isInt())
            e.SetSkaitlis(kolonna, v.toDouble());
        else if (v.isDateTime())
            e.SetValue(kolonna, v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
        else if (v.isNull() && ds.field(kolonna.toUpper()).type() != db::FieldType::Text)
            e.SetSkaitlis(kolonna, 0);
        else
            e.SetValue(kolonna, v.toString());
    }
}
