#pragma once
#include "common/data/SesijasVide.h"
#include "common/output/KlientaApmaina.h"
#include "documents/pasutijumi/PasutijumuEksports.h"
#include "platform/net/HttpClient.h"
#include <functional>

// The hand-over of a printed sales waybill to its buyer's exchange: kind 1 posts it to the
// document-exchange service with the firm's account. Kind 3 (the EDI invoice file) is not taken here
// yet and does nothing.
class TDravexApmaina : public IKlientaApmaina {
public:
    explicit TDravexApmaina(std::function<SesijasVide()> vide, net::HttpClient http = {})
        : m_vide(std::move(vide)), m_http(std::move(http)) {}
    void Nodot(int pavadzime, int veids, const QString& mape) override;

private:
    std::function<SesijasVide()> m_vide;
    net::HttpClient m_http;
};

// The order register's sender to the exchange service: the order's XML file into the report folder
// and onto the service's FTP server, the order marked sent after its upload. A failed upload is told
// and the run goes on with the next order. The EDI and Telema senders are not taken here yet.
class TDravexSutitaji : public IPasutijumuSutitaji {
public:
    explicit TDravexSutitaji(std::function<SesijasVide()> vide) : m_vide(std::move(vide)) {}
    void Dravex(int pasutijums) override;
    void Edisoft(int, const QString&, int) override {}
    QString Telema(int) override { return {}; }

private:
    std::function<SesijasVide()> m_vide;
};
