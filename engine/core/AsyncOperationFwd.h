// Forward declaration of the background scene operation.
#pragma once
namespace engine { class AsyncOperation; }
