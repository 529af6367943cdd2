/*
 * Lays out a landscape list of waybills nested in three groups, vehicle, payment kind and client,
 * and fills it from the rows of AdresuDalasVaicajums. The constructor builds the bands once and
 * gives them lambdas, which read the current ReportSQL row, the counters and the public members
 * only while printing. QuickRep1BeforePrint then fills the heading, opens the rows and clears the
 * counters, so the caller has to set the members before it runs. The detail band counts waybills
 * into the kind and vehicle counters, and the footers print them. The groups hold together only
 * because the query sorts its rows in the same nesting.
 */
#include "documents/izrakstisana/piegade/PrPavadzimjuKopsavAdresesForm.h"
#include "documents/izrakstisana/piegade/ReisuFormas.h"
#include "platform/core/Clock.h"
#include "platform/report/Columns.h"

// Trimming makes group keys and comparisons independent of padding blanks in the column.
QString TPrPavadzimjuKopsavAdreses::lauks(const char16_t* nosaukums) {
    return ReportSQL.field(QStringView(nosaukums)).asString().trimmed();
}

TPrPavadzimjuKopsavAdreses::TPrPavadzimjuKopsavAdreses(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrPavadzimjuKopsavAdreses"),
                   QStringLiteral("PAVADZIMJU KOPSAVILKUMS")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true), b9 = rep::defaultFont(9, true);
    const Qt::Alignment pa_labi = Qt::AlignRight;

    // The '|' between the parts keeps neighbouring values apart: "A" with "BC" and "AB" with "C"
    // would otherwise give the same key. The agent joins the key under the same flag that adds it
    // to the query's ORDER BY; if the two disagreed, one vehicle's rows could split into several
    // groups.
    m_masina = QuickRep1.addGroup(
        QStringLiteral("grpMasina"),
        [this] {
            QString k = lauks(u"MASINA") + u'|' + lauks(u"VADITAJS") + u'|' + lauks(u"VALSTS_NR");
            if (!Dati.GrupetAdreseTikaiSoferus) k += u'|' + lauks(u"AGENTS");
            return QVariant(k);
        },
        34, 40);
    rep::Band* h = m_masina->header();
    h->newPageBefore = true;
    ReisuLapasGalva(h, 277);
    // The caption is replaced at print time, so the line describes the vehicle of the row then
    // current.
    ReisuGalvasRinda(h, QStringLiteral("ShMasina"), 21, QStringLiteral("Reiss/Šoferis"), 277)->onPrint =
        [this](QString& t) {
            t = ReisaMasina(lauks(u"MASINA"), lauks(u"VADITAJS"), lauks(u"VALSTS_NR"), lauks(u"PIEKEBES_NR"));
        };
    rep::Band* kolonnas = h->addChild(QStringLiteral("ChildBand1"), 6);
    kolonnas->frame.top = kolonnas->frame.bottom = true;

    // Transfers reach this group with kind -1, for which ApmTipsNosaukums gives an empty name.
    m_veids = QuickRep1.addGroup(QStringLiteral("grpApmVeids"), {QStringLiteral("BANKAKASECITS")}, 5, 10);
    rep::Band* vh = m_veids->header();
    vh->addLabel(QStringLiteral("lbApmVeidsCap"), 0, 0.5, 30, 4, QStringLiteral("Apmaksas tips :"))->font =
        b8;
    vh->addExpression(QStringLiteral("ApmTipsNosaukums"), 31, 0.5, 80, 4, [this] {
          return QVariant(ApmTipsNosaukums(ReportSQL.field(u"BANKAKASECITS").asInt()));
      })->font = b8;
    vh->beforePrint = [this] {
        // every kind group counts its own waybills, also when the next vehicle starts with the kind
        // the previous one ended with
        m_veidaApst = m_veidaNeapst = 0;
        // Kept for the footer, which names the kind from this copy and not from whichever row is
        // current when it prints.
        m_ieprVeids = ReportSQL.field(u"BANKAKASECITS").asInt();
        return true;
    };

    m_klients = QuickRep1.addGroup(QStringLiteral("grpKlients"), {QStringLiteral("KLIENTS")}, 5, 5);
    m_klients->header()
        ->addField(QStringLiteral("KlientaNosaukums"), 0, 0.5, 150, 4, QStringLiteral("KLIENTS"))
        ->font = b8;

    rep::Band* d = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    ReportSQL.addCalcField(QStringLiteral("ShAdrese"), db::FieldType::Text, 300);
    ReportSQL.addCalcField(QStringLiteral("ShPiegadesAdrese"), db::FieldType::Text, 250);
    // The waybill's own free address wins, and ADRESE2 is used only when that is blank. For
    // transfers the query fills the same two columns from the receiving department, ADRESE first
    // and TIRDZNADR second, so one rule serves both.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"ShAdrese")
            .setValue(
                ReisaAdrese(ds.field(u"ADRESE").asString().trimmed(), ds.field(u"TELEFONS").asString()));
        const QString pav = ds.field(u"PAVOUT_ADR").asString().trimmed();
        ds.field(u"ShPiegadesAdrese")
            .setValue(pav.isEmpty() ? ds.field(u"ADRESE2").asString().trimmed() : pav);
    };
    rep::addColumns(
        QuickRep1, kolonnas, d, nullptr,
        {{.caption = "Klients", .field = "KLIENTS", .width = 60},
         {.caption = "P/Z numurs", .field = "NR_PAVADZ", .width = 22},
         {.caption = "Summa", .field = "KOPSUMMA", .width = 22, .align = pa_labi, .mask = "#0.00"},
         {.caption = "P/Z datums", .field = "DATUMS", .width = 20, .mask = "dd.mm.yyyy"},
         {.caption = "Struktūrvienības nosaukums", .field = "ShAdrese", .width = 70},
         {.caption = "Piegādes adrese", .field = "ShPiegadesAdrese", .width = 78}},
        {});
    // Each printed row is one waybill and goes into two counters, its kind's and its vehicle's.
    // NELEGALIZ 'T' means unapproved, and other values count as approved.
    d->afterPrint = [this](bool) {
        const bool neapst = lauks(u"NELEGALIZ") == QLatin1String("T");
        ++(neapst ? m_veidaNeapst : m_veidaApst);
        ++(neapst ? m_masNeapst : m_masApst);
    };

    // The three sums add the same KOPSUMMA column and differ only in the group they belong to.
    rep::Sum* klSumma = QuickRep1.addSum(QStringLiteral("sumKlients"), QStringLiteral("KOPSUMMA"), m_klients);
    rep::Band* kf = m_klients->footer();
    kf->addLabel(QStringLiteral("lbKlKopa"), 60, 0.5, 50, 4, QStringLiteral("Kopā klientam/nodaļai:"))->font =
        b8;
    kf->addSum(QStringLiteral("KlSumma"), 110, 0.5, 22, 4, klSumma, QStringLiteral("0.00"))->align = pa_labi;

    rep::Sum* veidaSumma = QuickRep1.addSum(QStringLiteral("sumVeids"), QStringLiteral("KOPSUMMA"), m_veids);
    rep::Band* vf = m_veids->footer();
    vf->addExpression(QStringLiteral("lbVeidsKopa"), 0, 0.5, 110, 4, [this] {
          return QVariant(QStringLiteral("Kopā ") + ApmTipsNosaukums(m_ieprVeids) + QStringLiteral(" :"));
      })->font = b8;
    rep::Element* vs =
        vf->addSum(QStringLiteral("VeidaSumma"), 110, 0.5, 22, 4, veidaSumma, QStringLiteral("0.00"));
    vs->align = pa_labi;
    vs->font = b8;
    vf->addLabel(QStringLiteral("lbVeidaSkaitsCap"), 0, 5, 50, 4, QStringLiteral("Pavadzīmju skaits :"))
        ->font = f8;
    vf->addExpression(QStringLiteral("VeidaSkaits"), 50, 5, 40, 4, [this] {
          return QVariant(PavadzimjuSkaits(m_veidaApst, m_veidaNeapst));
      })->font = b8;

    rep::Sum* masSumma = QuickRep1.addSum(QStringLiteral("sumMasina"), QStringLiteral("KOPSUMMA"), m_masina);
    rep::Band* mf = m_masina->footer();
    mf->frame.top = true;
    mf->addLabel(QStringLiteral("lbKopa"), 60, 1, 50, 4.5, QStringLiteral("Kopā :"))->font = b9;
    mf->addSum(QStringLiteral("MasinasSumma"), 110, 1, 22, 4.5, masSumma, QStringLiteral("0.00"))->align =
        pa_labi;
    mf->addLabel(QStringLiteral("lbSkaitsCap"), 0, 6, 60, 4.5, QStringLiteral("Pavadzīmju skaits atskaitē :"))
        ->font = f8;
    mf->addExpression(QStringLiteral("MasinasSkaits"), 60, 6, 40, 4.5, [this] {
          return QVariant(PavadzimjuSkaits(m_masApst, m_masNeapst));
      })->font = b9;
    // Adds a signature line to the vehicle footer. The expression keeps the text pointer and a
    // pointer to the member, not copies: the text must therefore outlive the form, as a literal
    // does, and the name may be set after construction.
    const auto paraksts = [&](const char* vards, double top, const char* teksts,
                              QString TPrPavadzimjuKopsavAdreses::*kas) {
        mf->addExpression(QLatin1String(vards), 0, top, 200, 4.5, [this, teksts, kas] {
              return QVariant(QString::fromUtf8(teksts) + u' ' + this->*kas);
          })->font = f8;
    };
    paraksts("lbNolParzinis", 14, "Noliktavas pārzinis :", &TPrPavadzimjuKopsavAdreses::NolParzinis);
    paraksts("lbDispecers", 22, "Atļāva dispečers :", &TPrPavadzimjuKopsavAdreses::Dispecers);
    paraksts("lbPienema", 30, "Pieņēma :", &TPrPavadzimjuKopsavAdreses::Pienema);
    // The vehicle counters are cleared once their footer has printed them, whereas the kind
    // counters are cleared in the kind header. Clearing them earlier would print a zero count.
    mf->afterPrint = [this](bool) { m_masApst = m_masNeapst = 0; };
}

void TPrPavadzimjuKopsavAdreses::QuickRep1BeforePrint() {
    QuickRep1.element(QStringLiteral("lbFirma"))->caption = Firma;
    // A clock set on the report takes precedence over core::today(), which lets the caller fix the
    // printed date.
    const QDate sodien = QuickRep1.clock ? QuickRep1.clock().date() : core::today();
    QuickRep1.element(QStringLiteral("lbDatums"))->caption = sodien.toString(QStringLiteral("dd.MM.yyyy"));
    // Header and footer are switched together, here and not in the constructor, because the flag
    // is set on the finished object.
    m_klients->header()->enabled = m_klients->footer()->enabled = StarpsParKlientiem;
    ReisuAtvertRindas(Savienojums(), ReportSQL, AdresuDalasVaicajums(Dati));
    // A run that ended before the last vehicle footer would otherwise carry its counts into this
    // one.
    m_veidaApst = m_veidaNeapst = m_masApst = m_masNeapst = 0;
    // With no rows there is no value to read, so 0 is the start value; the kind header overwrites
    // it for each group.
    m_ieprVeids = ReportSQL.isEmpty() ? 0 : ReportSQL.field(u"BANKAKASECITS").asInt();
}
