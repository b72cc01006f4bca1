// Small helpers for the reference pages: a click on a code example selects it for copying.
document.addEventListener('DOMContentLoaded', function () {
  document.querySelectorAll('pre').forEach(function (pre) {
    pre.title = 'Dobbeltklik for at markere eksemplet';
    pre.addEventListener('dblclick', function () {
      var range = document.createRange();
      range.selectNodeContents(pre);
      var sel = window.getSelection();
      sel.removeAllRanges();
      sel.addRange(range);
    });
  });
});
