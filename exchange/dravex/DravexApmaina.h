#pragma once
#include "common/data/SesijasVide.h"
#include "common/output/KlientaApmaina.h"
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
