// The result of one exchange of the queued transport (Network): set once by Resolve.
#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services {

// Lives in two steps: the constructor takes the request side, and Resolve later fills in the
// outcome. Until then the getters give the defaults below. The getters that return references
// point into this object, so they must not outlive it.
class Response {
 public:
  Response(std::string url, std::string requestContentType, std::vector<std::uint8_t> requestBody)
      : url_(std::move(url)), requestContentType_(std::move(requestContentType)), requestBody_(std::move(requestBody)) {}

  void Resolve(int statusCode, std::string contentType, std::optional<std::vector<std::uint8_t>> body,
               std::optional<std::string> exception, float duration, std::any tag);

  int StatusCode() const { return statusCode_; }
  const std::string& ContentType() const { return contentType_; }
  const std::optional<std::vector<std::uint8_t>>& Body() const { return body_; }
  const std::optional<std::string>& Exception() const { return exception_; }
  float Duration() const { return duration_; }
  const std::any& Tag() const { return tag_; }
  const std::string& Url() const { return url_; }
  const std::string& RequestContentType() const { return requestContentType_; }
  const std::vector<std::uint8_t>& RequestBody() const { return requestBody_; }

  // "[Post->URL] Name(code) -> type seconds\nbody"
  std::string ToString() const;
  static std::string StatusName(int code);

 private:
  std::string url_, requestContentType_;
  std::vector<std::uint8_t> requestBody_;
  // 0 until Resolve runs; no HTTP status has this value, so it marks an exchange with no status
  // yet.
  int statusCode_ = 0;
  std::string contentType_;
  // nullopt means no body was given, which differs from a body of zero bytes.
  std::optional<std::vector<std::uint8_t>> body_;
  std::optional<std::string> exception_;
  float duration_ = 0;
  std::any tag_;
};

}  // namespace services
