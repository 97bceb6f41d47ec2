/*
 * Fills a Response with the outcome of its request and renders it as text for reading. StatusName
 * serves ToString, which prints the code again beside the name, so an unlisted code still reads
 * clearly.
 */
#include "services/Response.h"

namespace services {

void Response::Resolve(int statusCode, std::string contentType, std::optional<std::vector<std::uint8_t>> body,
                       std::optional<std::string> exception, float duration, std::any tag) {
  statusCode_ = statusCode;
  contentType_ = std::move(contentType);
  body_ = std::move(body);
  exception_ = std::move(exception);
  duration_ = duration;
  tag_ = std::move(tag);
}

std::string Response::StatusName(int code) {
  switch (code) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "NoContent";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 408: return "RequestTimeout";
    case 410: return "Gone";
    case 500: return "InternalServerError";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    // A code without a name becomes its own digits: 404 prints as "NotFound(404)", 418 as
    // "418(418)".
    default: return std::to_string(code);
  }
}

std::string Response::ToString() const {
  // A missing body and an empty one print alike, and exception_ is not part of the text.
  const std::string body = body_ ? std::string(body_->begin(), body_->end()) : "";
  return "[Post->" + url_ + "] " + StatusName(statusCode_) + "(" + std::to_string(statusCode_) + ") -> " + contentType_ +
         " " + std::to_string(duration_) + " seconds\n" + body;
}

}  // namespace services
